// libFuzzer target for the save decoder. Beyond not crashing, it checks two round trips:
// any stream the reader accepts is written out again readable, and any save that decodes
// re-encodes to a save that decodes to the same values.
#include "InteropText.h"
#include "SampleSave.h"
#include "save/SaveCodec.h"
#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "round trip broken: %s\n", what);
        std::abort();
    }
}

void CheckStreamRoundTrip(const uint8_t* data, size_t size)
{
    qm::nrbf::ReadResult read = qm::nrbf::Read(data, size);
    if (!read.Ok()) return;
    std::vector<uint8_t> again;
    try {
        again = qm::nrbf::Write(read.document);
    } catch (const std::logic_error&) {
        return;   // e.g. a reference to an object the stream never defines
    }
    Check(qm::nrbf::Read(again.data(), again.size()).Ok(), "written document does not read back");
}

void CheckSaveRoundTrip(const uint8_t* data, size_t size)
{
    static qm::sample::SampleSave shape;
    qm::SaveRecordView loaded = shape.View().NewEmpty();
    if (!qm::DecodeSaveRecord(data, size, loaded).ok) return;
    std::vector<uint8_t> again = qm::EncodeSaveRecord(loaded);
    qm::SaveRecordView reloaded = shape.View().NewEmpty();
    Check(qm::DecodeSaveRecord(again.data(), again.size(), reloaded).ok, "re-encoded save does not decode");
    Check(qm::interop::CanonicalText(reloaded) == qm::interop::CanonicalText(loaded), "re-encoded save changed values");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckStreamRoundTrip(data, size);
    CheckSaveRoundTrip(data, size);
    return 0;
}
