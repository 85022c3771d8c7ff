// The day's tape file as read back at start-up: any bytes decode; decoding,
// encoding and decoding again agree; Windows-1252 reads and writes back byte
// for byte.
#include "fuzz_common.h"

#include "shell/tape_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vq::fuzz;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString text = vq::fromWindows1252(bytes);
    check(text.size() == bytes.size(), "Windows-1252 text of another length");
    check(vq::toWindows1252(text) == bytes, "Windows-1252 does not write back byte for byte");

    const vq::TapeRecord first = vq::TapeRecord::decode(bytes);
    const QByteArray again = first.encode();
    const vq::TapeRecord second = vq::TapeRecord::decode(again);
    check(second == first, "decode, encode, decode disagree", QString::fromLatin1(again.toHex()));
    check(second.encode() == again, "encoding is not stable");
    return 0;
}
