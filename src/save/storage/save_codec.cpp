/*
 * Hands out shared codecs with static lifetime, so a storage can keep a plain pointer to one.
 */
#include "save/storage/save_codec.h"

namespace save {

const EngineJsonCodec& EngineJsonCodec::Instance() {
    static const EngineJsonCodec instance;
    return instance;
}

// Answers true whenever ReadRecord returns, so only a throw makes a decode fail.
bool EngineJsonCodec::Read(std::string_view json, const engine::RecordWalk& record) const {
    engine::ReadRecord(json, record);
    return true;
}

const NullJsonCodec& NullJsonCodec::Instance() {
    static const NullJsonCodec instance;
    return instance;
}

}  // namespace save
