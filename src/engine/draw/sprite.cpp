#include "engine/draw/sprite.h"

#include <fstream>

#include "engine/assets/json_fields.h"

namespace engine {
namespace {

Vec2 ReadPngSize(const base::Path& file) {
    std::array<char, 24> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    const auto numberAt = [&](size_t offset) {
        uint32_t number = 0;
        for (size_t i = offset; i < offset + 4; ++i) number = number << 8 | static_cast<uint8_t>(header[i]);
        return static_cast<float>(number);
    };
    const Vec2 size{numberAt(16), numberAt(20)};
    if (std::string_view(header.data(), 4) != "\x89PNG" || size.x == 0 || size.y == 0) {
        throw base::FileError("不是 PNG 图片");
    }
    return size;
}

}  // namespace

std::unique_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->_size = ReadPngSize(file);
    const base::Path settings = base::Path(file).replace_extension(".sprite.json");
    if (base::FileExists(settings)) {
        const FileLocation where{settings.filename().string()};
        if (const auto json = ReadJsonFile(settings, where)) ReadAuthored(*sprite, *json, where);
    }
    return sprite;
}

void Sprite::VisitFields(FieldVisitor& visit) {
    std::array edges{border.left, border.bottom, border.right, border.top};
    visit("pivot", pivot);
    visit("border", edges);
    visit("pixelsPerUnit", pixelsPerUnit);
    border = {edges[0], edges[1], edges[2], edges[3]};
}

}  // namespace engine
