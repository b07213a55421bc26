/*
 * Answers the title page's questions about a saved run by passing each one to whichever reader is
 * plugged in. Both gateway calls go through one helper, which turns a missing reader, an exception
 * or a silent refusal into an empty result with a message.
 */
#include "save/resume/save_gateway.h"

#include "base/guarded.h"

namespace save {
namespace {

template <class Result>
Result AskReader(Result (ISaveSlotReader::*operation)(std::string&), std::string& message, std::string_view whenSilent,
                 std::string_view whenThrown) {
    Result result{};
    message.clear();
    // The local copy keeps the reader alive until its call returns, even if `Reader` is cleared
    // meanwhile.
    const auto reader = SaveGateway::Reader;
    if (!reader) {
        message = "存档系统尚未接入（接口已预留，等全部场景完成后再接）。";
    } else if (const auto failure = base::Attempt([&] { result = (*reader.*operation)(message); })) {
        message = std::string(whenThrown) + failure->Text();
    } else if (result) {
        // A success drops whatever text the reader left behind.
        message.clear();
    } else if (message.empty()) {
        message = whenSilent;
    }
    return result;
}

}  // namespace

std::string SaveSlotInfo::Describe() const {
    // The maximum is left out when it is not positive: "30/80" with one, plain "30" without.
    return base::Format("第 {} 层（{}）· 血量 {}{} · 金币 {} · {}", Floor, SceneName.empty() ? "未知场景" : SceneName,
                        CurrentHealth, MaxHealth > 0 ? base::Format("/{}", MaxHealth) : "", Gold,
                        SavedAtUtc ? FormatLocalMinute(*SavedAtUtc) : "未知时间");
}

std::optional<SaveSlotInfo> SaveGateway::TryGetInfo(std::string& message) {
    return AskReader(&ISaveSlotReader::TryGetInfo, message, "没有可读取的存档。", "读取存档信息时发生异常：");
}

bool SaveGateway::TryContinue(std::string& message) {
    return AskReader(&ISaveSlotReader::TryContinue, message, "读档失败。", "读档时发生异常：");
}

}  // namespace save
