/*
 * A slot owns at most one device object: each hold first drops all three pointers, then takes over
 * the new one, so passing null just leaves the slot empty.
 */
#include "scene/scene_resources.h"

#include <utility>

void ResourceSlot::empty() {
    font_.reset();
    texture_.reset();
    buffer_.reset();
}

void ResourceSlot::hold(std::unique_ptr<TextFont> font) {
    empty();
    font_ = std::move(font);
}

void ResourceSlot::hold(std::unique_ptr<gfx::Texture> texture) {
    empty();
    texture_ = std::move(texture);
}

void ResourceSlot::hold(std::unique_ptr<gfx::VertexBuffer> buffer) {
    empty();
    buffer_ = std::move(buffer);
}

void SceneResources::emptyRange(int first, int last) {
    // last is included; a first above last empties nothing.
    for (int i = first; i <= last; ++i) (*this)[i].empty();
}

bool SceneResources::isEmpty() const {
    for (const ResourceSlot& s : slots) {
        if (!s.isEmpty()) return false;
    }
    return true;
}
