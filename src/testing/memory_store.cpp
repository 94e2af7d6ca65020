/*
 * Keeps a tree of keys as a flat map from full path to values, with a second map from open handles
 * to paths. Opening or creating a key resolves its parent's handle to a path, checks for refusal
 * and gives out a new handle, through which later reads and writes find the key. The planting and
 * inspection functions take paths directly, so a test can prepare or check values without opening
 * anything. Values are held as raw bytes with a type.
 */
#include "testing/memory_store.h"

#include <cstring>

namespace {
// writeOrder returns a reference, so its empty answer must be an object that outlives the call.
const std::vector<std::string> noNames;
}

// An empty result means the parent is not open, and the callers treat that as failure. With the
// parent open at "A\B", the path "C" gives "A\B\C".
std::string MemoryStore::fullPath(StoreKey parent, const char* path) const {
    if (parent == store::userRoot) return path;
    const std::string base = openPath(parent);
    return base.empty() ? base : base + "\\" + path;
}

bool MemoryStore::isRefused(const std::string& path) const {
    for (const std::string& refused : refused_) {
        // The added backslash makes the match stop at a whole part: refusing "A\B" also refuses
        // "A\B\C" but not "A\BC".
        if (path == refused || path.rfind(refused + "\\", 0) == 0) return true;
    }
    return false;
}

StoreKey MemoryStore::openHandle(const std::string& path) {
    // Numbers are not reused, so a closed handle can't come to mean a key opened later.
    const StoreKey key = nextHandle_++;
    open_[key] = path;
    return key;
}

bool MemoryStore::openKey(StoreKey parent, const char* path, StoreAccess, StoreKey& key) {
    const std::string full = fullPath(parent, path);
    if (full.empty() || isRefused(full) || !hasKey(full)) return false;
    key = openHandle(full);
    return true;
}

bool MemoryStore::createKey(StoreKey parent, const char* path, StoreAccess, StoreKey& key) {
    const std::string full = fullPath(parent, path);
    if (full.empty() || isRefused(full)) return false;
    // Leaves an existing key's values alone, so creating a key again simply opens it.
    createPath(full);
    key = openHandle(full);
    return true;
}

void MemoryStore::closeKey(StoreKey key) { open_.erase(key); }

// Null means either that the key is not open or that it lacks the value. The pointer leads into
// the stored data and holds until that value is removed.
MemoryStore::Value* MemoryStore::valueOf(StoreKey key, const char* name) {
    const auto open = open_.find(key);
    if (open == open_.end()) return nullptr;
    Key& stored = keys_[open->second];
    const auto value = stored.values.find(name);
    return value == stored.values.end() ? nullptr : &value->second;
}

bool MemoryStore::readNumber(StoreKey key, const char* name, std::uint32_t& value) {
    const Value* stored = valueOf(key, name);
    // Only the size is checked, not the type, so a binary value of four bytes also reads as a
    // number.
    if (!stored || stored->bytes.size() != sizeof value) return false;
    std::memcpy(&value, stored->bytes.data(), sizeof value);
    return true;
}

bool MemoryStore::readText(StoreKey key, const char* name, char* buffer,
                           std::uint32_t capacity) {
    const Value* stored = valueOf(key, name);
    if (!stored || stored->type != ValueType::text || capacity == 0) return false;
    std::size_t length = stored->bytes.size();
    // A value may be stored with or without its final zero, so one is dropped here and written
    // back below. "abc" stored as four bytes has length 3 and needs a capacity of at least 4.
    if (length > 0 && stored->bytes[length - 1] == 0) --length;
    if (length + 1 > capacity) return false;
    std::memcpy(buffer, stored->bytes.data(), length);
    buffer[length] = 0;
    return true;
}

bool MemoryStore::readBinary(StoreKey key, const char* name,
                             std::uint8_t (&bytes)[store::binaryValueSize]) {
    const Value* stored = valueOf(key, name);
    if (!stored || stored->bytes.size() != sizeof bytes) return false;
    std::memcpy(bytes, stored->bytes.data(), sizeof bytes);
    return true;
}

void MemoryStore::setValue(StoreKey key, const char* name, Value value) {
    // The handle must be open, or at() throws; the write functions check that first.
    Key& stored = keys_[open_.at(key)];
    // Must come before the assignment, which adds the name itself. Overwriting a value keeps its
    // first place in the order.
    if (stored.values.count(name) == 0) stored.order.push_back(name);
    stored.values[name] = std::move(value);
}

bool MemoryStore::writeNumber(StoreKey key, const char* name, std::uint32_t value) {
    if (open_.count(key) == 0) return false;
    std::vector<std::uint8_t> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    setValue(key, name, Value{ValueType::number, std::move(bytes)});
    return true;
}

bool MemoryStore::writeText(StoreKey key, const char* name, const char* text) {
    if (open_.count(key) == 0) return false;
    const auto* first = reinterpret_cast<const std::uint8_t*>(text);
    // The extra byte stores the terminator along with the text.
    setValue(key, name, Value{ValueType::text, {first, first + std::strlen(text) + 1}});
    return true;
}

bool MemoryStore::writeBinary(StoreKey key, const char* name,
                              const std::uint8_t (&bytes)[store::binaryValueSize]) {
    if (open_.count(key) == 0) return false;
    setValue(key, name, Value{ValueType::binary, {bytes, bytes + sizeof bytes}});
    return true;
}

void MemoryStore::createPath(const std::string& path) {
    // Adds each parent before the key itself: "A\B\C" creates "A", then "A\B", then the full path.
    // Naming an entry is enough to create it, and existing ones keep their values.
    for (std::size_t end = path.find('\\'); end != std::string::npos;
         end = path.find('\\', end + 1)) {
        keys_[path.substr(0, end)];
    }
    keys_[path];
}

void MemoryStore::plant(const std::string& path, const std::string& name, ValueType type,
                        std::vector<std::uint8_t> bytes) {
    // Refusals are not consulted, so values can be planted under a key that the store refuses to
    // open.
    createPath(path);
    Key& stored = keys_[path];
    if (stored.values.count(name) == 0) stored.order.push_back(name);
    stored.values[name] = Value{type, std::move(bytes)};
}

void MemoryStore::plantNumber(const std::string& path, const std::string& name,
                              std::uint32_t value) {
    std::vector<std::uint8_t> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    plant(path, name, ValueType::number, std::move(bytes));
}

void MemoryStore::plantText(const std::string& path, const std::string& name,
                            const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    plant(path, name, ValueType::text, std::move(bytes));
}

const MemoryStore::Value* MemoryStore::find(const std::string& path,
                                            const std::string& name) const {
    const auto key = keys_.find(path);
    if (key == keys_.end()) return nullptr;
    const auto value = key->second.values.find(name);
    return value == key->second.values.end() ? nullptr : &value->second;
}

std::uint32_t MemoryStore::number(const std::string& path, const std::string& name) const {
    const Value* value = find(path, name);
    // A missing value and one of the wrong size both read as 0; hasValue tells a missing one from
    // a stored zero.
    std::uint32_t result = 0;
    if (value && value->bytes.size() == sizeof result)
        std::memcpy(&result, value->bytes.data(), sizeof result);
    return result;
}

std::string MemoryStore::text(const std::string& path, const std::string& name) const {
    const Value* value = find(path, name);
    if (!value) return {};
    std::string result(value->bytes.begin(), value->bytes.end());
    // Drops one final zero only, so further zeros in a planted value remain visible to the test.
    if (!result.empty() && result.back() == '\0') result.pop_back();
    return result;
}

const std::vector<std::string>& MemoryStore::writeOrder(const std::string& path) const {
    const auto key = keys_.find(path);
    return key == keys_.end() ? noNames : key->second.order;
}

std::string MemoryStore::openPath(StoreKey key) const {
    const auto open = open_.find(key);
    return open == open_.end() ? std::string() : open->second;
}
