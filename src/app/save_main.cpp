// quillmont-save: dump FILE | pack JSON OUT | check FILE
#include "app/CommandLine.h"
#include "game/Game.h"
#include "platform/local/PosixFiles.h"
#include "save/CunDangManager.h"
#include "save/SaveCheck.h"
#include "save/SaveJson.h"
#include "save/SaveMembers.h"

#include <iostream>
#include <optional>

namespace {

constexpr const char* kUsage =
    "usage: quillmont-save dump FILE | pack JSON OUT | check FILE\n"
    "Reads and writes Quillmont save files.\n"
    "  dump FILE         print the save FILE as JSON\n"
    "  pack JSON OUT     write the JSON record as the save file OUT (checked first)\n"
    "  check FILE        print 'ok' (exit 0) or why FILE is no playable save (exit 1)\n";

// Returns 1 so that callers can end with it as the exit status. The reason goes to stderr, which
// leaves stdout to the JSON and to the verdict of check.
int Fail(const std::string& reason)
{
    std::cerr << "error: " << reason << "\n";
    return 1;
}

// Relative paths are taken from the working directory.
qm::PosixFiles& Files()
{
    static qm::PosixFiles files("");
    return files;
}

// A regular file of at most the size of the largest save the game reads.
std::optional<std::vector<uint8_t>> ReadAll(const std::string& path)
{
    // The size limit also holds for the JSON text that pack reads, not only for save files.
    return Files().ReadFile(path, qm::CunDangManager::kMaxSaveBytes);
}

// Reads and checks a slot file into `record`; the reason when it is no playable save.
std::optional<std::string> Load(const std::string& path, qm::SaveRecordView& record)
{
    auto bytes = ReadAll(path);
    if (!bytes) return "cannot read " + path;
    // An empty optional means success here, the reverse of ReadAll, where empty means failure.
    return qm::读取存档记录(*bytes, record);
}

int Pack(const std::string& jsonPath, const std::string& outPath, qm::SaveRecordView record)
{
    auto text = ReadAll(jsonPath);
    if (!text) return Fail("cannot read " + jsonPath);
    // With no callback and exceptions switched off, malformed text gives a discarded value, which
    // the next line tests.
    qm::OrderedJson json = qm::OrderedJson::parse(text->begin(), text->end(), nullptr, false);
    if (json.is_discarded()) return Fail(jsonPath + " is not valid JSON");
    std::string error;
    if (!qm::SaveRecordFromJson(json, record, error)) return Fail(error);
    // Nothing was decoded from a save file here, so the check gets a hand-made result that names
    // every list member of the record as present.
    qm::DecodeResult complete;
    complete.ok = true;
    for (const auto& m : record.lists) complete.members.insert(m.name);
    // Checked before the write, so a refused record leaves OUT untouched.
    if (auto reason = qm::存档不可用原因(record, complete)) return Fail(*reason);

    if (outPath.empty() || !Files().WriteFileAtomic(outPath, qm::EncodeSaveRecord(record)))
        return Fail("cannot write '" + outPath + "'");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2)
        if (auto status = qm::app::StandardOption(argv[1], kUsage)) return *status;
    if (argc < 3) return qm::app::UsageError(kUsage);
    const std::string command = argv[1];
    qm::Game game(qm::PlatformServices{}, 0);
    qm::SaveRecordView record = qm::绑定存档成员().NewEmpty();

    if (command == "dump" && argc == 3) {
        if (auto reason = Load(argv[2], record)) return Fail(*reason);
        std::cout << qm::SaveRecordToJson(record, 2) << "\n";
        return 0;
    }
    if (command == "check" && argc == 3) {
        // The reason is the answer asked for, so it goes to stdout, while dump reports the same
        // reason through Fail.
        if (auto reason = Load(argv[2], record)) {
            std::cout << *reason << "\n";
            return 1;
        }
        std::cout << "ok\n";
        return 0;
    }
    // A known command with the wrong number of arguments matches no branch: "pack a.json" has argc
    // 3 and ends in the usage error.
    if (command == "pack" && argc == 4) return Pack(argv[2], argv[3], std::move(record));
    return qm::app::UsageError(kUsage);
}
