/*
 * Maps a result-method number from -1 to 23 to its discipline code through a fixed table indexed
 * by the number plus one. Numbers outside that range give an empty text.
 */
#include "core/codeHippodarDisciplines.h"

#include <array>

namespace codeHippodar {

QString discipline_van_ringtype(int16_t ringtype)
{
    static const std::array<const char16_t*, 25> tabel = {
        u"alle",                                    // -1
        u"D",                                       // 0
        u"S", u"S", u"S", u"S", u"S", u"S",         // 1..6
        u"MD",                                      // 7
        u"MV", u"MV",                               // 8, 9
        u"S", u"S",                                 // 10, 11
        u"AD", u"AD",                               // 12, 13
        u"S",                                       // 14
        u"AD",                                      // 15
        u"S", u"S",                                 // 16, 17
        u"MV",                                      // 18
        u"S", u"S",                                 // 19, 20
        u"MV", u"MV",                               // 21, 22
        u"S",                                       // 23
    };
    if (ringtype < -1 || ringtype > 23)
        return {};
    // The table has 25 entries, for -1 through 23, so the index runs 0..24. For example, ringtype
    // 7 reads entry 8, "MD".
    return QString::fromUtf16(tabel[ringtype + 1]);
}

} // namespace codeHippodar
