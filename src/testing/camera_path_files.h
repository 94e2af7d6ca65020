/*
 * Reads camera path files from a directory fixed at build time, on first request, and serves them
 * from memory by id.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/resource_library.h"
#include "scene/camera_path_table.h"

#ifndef ORBIVANE_CAMERA_DIR
#define ORBIVANE_CAMERA_DIR "resources/camera"
#endif

// The committed camera path texts, served as the "CAM" resources of the saver.
inline std::string readCameraPathFile(const std::string& fileName) {
    std::ifstream in(std::string(ORBIVANE_CAMERA_DIR) + "/" + fileName, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened inserts nothing, so the caller gets an empty string.
    content << in.rdbuf();
    return content.str();
}

class CameraFileLibrary : public ResourceLibrary {
public:
    bool find(const char* type, int id, const std::uint8_t*& data, std::size_t& size) override {
        if (std::string(type) != "CAM" || *cameraPathFileName(id) == 0) return false;
        std::string& text = texts_[id];
        if (text.empty()) text = readCameraPathFile(cameraPathFileName(id));
        // The entry stays empty, so the next request tries the file again.
        if (text.empty()) return false;
        data = reinterpret_cast<const std::uint8_t*>(text.data());
        size = text.size();
        return true;
    }

private:
    // Map entries do not move, so pointers from find stay valid while other ids are added.
    std::map<int, std::string> texts_;
};
