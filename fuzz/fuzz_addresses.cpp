// The static address operations on arbitrary strings: they must be total and
// keep their algebra (results are prefixes, an address is its own common parent).
#include "velbookmark.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
void fail(int line)
{
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
}
#define check(condition) ((condition) ? void() : fail(__LINE__))
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf('\n');
    QString a = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    QString b = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
    // Empty rather than null: a null string starts with nothing, not even "".
    if (a.isNull())
        a = QLatin1String("");
    if (b.isNull())
        b = QLatin1String("");

    const QString parent = VelBookmark::parentAddress(a);
    check(a.startsWith(parent));
    (void)VelBookmark::positionInParent(a);
    (void)VelBookmark::previousAddress(a);
    (void)VelBookmark::nextAddress(a);

    const QString common = VelBookmark::commonParent(a, b);
    if (a == QLatin1String("ERROR") || b == QLatin1String("ERROR")) {
        check(common == QLatin1String("ERROR"));
    } else {
        check(a.startsWith(common));
        check(b.startsWith(common));
        check(VelBookmark::commonParent(a, a) == a);
        check(VelBookmark::commonParent(b, a) == common);
    }
    return 0;
}
