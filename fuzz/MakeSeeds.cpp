// Writes the fuzz seed corpus into the given folder: encoded sample saves of a few shapes.
#include "SampleSave.h"
#include "save/SaveCodec.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A path that cannot be opened leaves the stream failed and the write then does nothing, so the
// one test at the end covers both opening and writing.
bool Save(const std::string& path, qm::sample::SampleSave& s)
{
    auto bytes = qm::EncodeSaveRecord(s.View());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    qm::sample::SampleSave full = qm::sample::FilledSample();
    qm::sample::SampleSave small = full;
    // Exactly three entries remain in this list, and the other lists stay as in the full sample.
    small.地块数据.resize(3);
    qm::sample::SampleSave companies;
    companies.公司数据 = full.公司数据;
    qm::sample::SampleSave empty;
    // The chain stops at the first file that fails, and the exit code is then 1.
    bool ok = Save(dir + "/full.sav", full) && Save(dir + "/small.sav", small) &&
              Save(dir + "/companies.sav", companies) && Save(dir + "/empty.sav", empty);
    return ok ? 0 : 1;
}
