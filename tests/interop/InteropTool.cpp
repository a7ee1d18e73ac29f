// Our side of the Mono interoperability test, over the sample save record:
//   csharp DIR   writes DIR/Records.cs and DIR/Fixture.cs for the C# driver
//   expected     prints the canonical text of the sample values
//   write FILE   encodes the sample values into FILE
//   read FILE    decodes FILE and prints its canonical text
#include "InteropText.h"
#include "SampleSave.h"
#include "save/SaveCodec.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

int Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) return std::cerr << "cannot read " << path << "\n", 1;
    qm::sample::SampleSave shape;
    qm::SaveRecordView into = shape.View().NewEmpty();
    qm::DecodeResult r = qm::DecodeSaveRecord(bytes.data(), bytes.size(), into);
    if (!r.ok) return std::cerr << path << ": " << r.error << "\n", 1;
    std::cout << qm::interop::CanonicalText(into);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string command = argc > 1 ? argv[1] : "";
    std::string arg = argc > 2 ? argv[2] : "";
    qm::sample::SampleSave sample = qm::sample::FilledSample();
    qm::SaveRecordView view = sample.View();
    if (command == "expected" && argc == 2) {
        std::cout << qm::interop::CanonicalText(view);
        return 0;
    }
    if (command == "csharp" && argc == 3)
        return WriteText(arg + "/Records.cs", qm::interop::CSharpRecords(view)) &&
                       WriteText(arg + "/Fixture.cs", qm::interop::CSharpFixture(view))
                   ? 0
                   : 1;
    if (command == "write" && argc == 3) {
        auto bytes = qm::EncodeSaveRecord(view);
        return WriteText(arg, std::string(bytes.begin(), bytes.end())) ? 0 : 1;
    }
    if (command == "read" && argc == 3) return Read(arg);
    std::cerr << "usage: " << argv[0] << " csharp DIR | expected | write FILE | read FILE\n";
    return 2;
}
