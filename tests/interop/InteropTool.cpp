// Our side of the Mono interoperability test:
//   [--game DIR] csharp OUTDIR   writes OUTDIR/Records.cs and OUTDIR/Fixture.cs for the C# driver
//   [--game DIR] expected        prints the canonical text of the record's values
//   [--game DIR] write FILE      encodes the record into FILE
//   [--game DIR] read FILE       decodes FILE into the record's shape and prints its canonical text
// The record is the sample save (SampleSave.h), or with --game the game's own save record
// of a new game started on the headless driver with its data folder in DIR.
#include "InteropText.h"
#include "SampleSave.h"
#include "platform/headless/Driver.h"
#include "save/SaveCodec.h"
#include "save/SaveMembers.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The record under test and whatever holds its lists.
class Source {
public:
    explicit Source(const std::string& gameDir)
    {
        if (gameDir.empty()) {
            sample_ = qm::sample::FilledSample();
            view_ = sample_.View();
            return;
        }
        driver_ = std::make_unique<qm::headless::Driver>(gameDir, 1);
        std::istringstream script("set GameUIManager.角色创建_企业名称输入框 鸿运\n"
                                  "set GameUIManager.角色创建_企业资金选择框 1\n"
                                  "call GameUIManager.角色创建_完成\nconfirm\nclose-notice\n"
                                  "call CunDangManager.控制存档界面显示\nhours 30\n");
        std::ostringstream ignored;
        for (std::string line; std::getline(script, line);) driver_->Execute(line, ignored);
        view_ = qm::绑定存档成员();
    }
    qm::SaveRecordView& View() { return view_; }

private:
    qm::sample::SampleSave sample_;
    std::unique_ptr<qm::headless::Driver> driver_;
    qm::SaveRecordView view_;
};

bool WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

int Read(const std::string& path, const qm::SaveRecordView& shape)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::cerr << "cannot read " << path << "\n", 1;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    qm::SaveRecordView into = shape.NewEmpty();
    qm::DecodeResult r = qm::DecodeSaveRecord(bytes.data(), bytes.size(), into);
    if (!r.ok) return std::cerr << path << ": " << r.error << "\n", 1;
    std::cout << qm::interop::CanonicalText(into);
    return 0;
}

int Usage(const char* self)
{
    std::cerr << "usage: " << self << " [--game DIR] csharp OUTDIR | expected | write FILE | read FILE\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string gameDir;
    if (args.size() >= 2 && args[0] == "--game") {
        gameDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return Usage(argv[0]);
    Source source(gameDir);
    const qm::SaveRecordView& view = source.View();
    const std::string& command = args[0];
    if (command == "expected" && args.size() == 1) {
        std::cout << qm::interop::CanonicalText(view);
        return 0;
    }
    if (args.size() != 2) return Usage(argv[0]);
    if (command == "csharp")
        return WriteText(args[1] + "/Records.cs", qm::interop::CSharpRecords(view)) &&
                       WriteText(args[1] + "/Fixture.cs", qm::interop::CSharpFixture(view))
                   ? 0
                   : 1;
    if (command == "write") {
        auto bytes = qm::EncodeSaveRecord(view);
        return WriteText(args[1], std::string(bytes.begin(), bytes.end())) ? 0 : 1;
    }
    if (command == "read") return Read(args[1], view);
    return Usage(argv[0]);
}
