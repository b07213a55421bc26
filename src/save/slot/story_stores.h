#pragma once

#include <memory>

#include "run/story/game_progress_store.h"
#include "run/story/player_name.h"

// The story's progress and the protagonist's name have files of their own, which follow every change at once. An
// empty value deletes its file. Without a storage both stores do nothing.
namespace save {

class SaveStorage;

class SaveProgressStore final : public run::IGameProgressStore {
public:
    static constexpr std::string_view FileKey = "progress.json";

    explicit SaveProgressStore(std::shared_ptr<SaveStorage> storage) : _storage(std::move(storage)) {}

    const std::shared_ptr<SaveStorage>& Storage() const { return _storage; }
    std::string FilePath() const;

    std::optional<run::GameProgressData> TryLoad() override;
    void Save(const run::GameProgressData& data) override;
    void Delete() override;

private:
    std::shared_ptr<SaveStorage> _storage;
};

class SavePlayerNameStore final : public run::IPlayerNameStore {
public:
    static constexpr std::string_view FileKey = "player_name.json";

    explicit SavePlayerNameStore(std::shared_ptr<SaveStorage> storage) : _storage(std::move(storage)) {}

    const std::shared_ptr<SaveStorage>& Storage() const { return _storage; }
    std::string FilePath() const;

    std::optional<std::string> TryLoad() override;
    void Save(const std::string& name) override;
    void Delete() override;

private:
    std::shared_ptr<SaveStorage> _storage;
};

}  // namespace save
