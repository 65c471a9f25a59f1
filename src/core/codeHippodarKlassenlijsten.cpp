/*
 * Holds the discipline list and, per discipline, the level codes as blank-separated text in
 * globals. vul_klassenlijsten fills them from the upper-cased organisation name and the
 * versieper01042022 flag, treating an empty organisation like VAVU. reset_klassenlijsten empties
 * all of them.
 */
#include "core/codeHippodarKlassenlijsten.h"

#include "core/codeHippodar.h"

namespace codeHippodar {

QString disciplinelijst;
QString klassen_alle;
QString klassen_d;
QString klassen_ad;
QString klassen_s;
QString klassen_md;
QString klassen_mv;
QString klassen_e;

void reset_klassenlijsten()
{
    // Clears all eight lists, disciplinelijst included.
    for (QString* lijst : {&disciplinelijst, &klassen_alle, &klassen_d, &klassen_ad, &klassen_s, &klassen_md,
                           &klassen_mv, &klassen_e})
        lijst->clear();
}

void vul_klassenlijsten()
{
    const QString org = organisatie.toUpper();
    if (org.isEmpty() || org == u"VAVU") {
        // q is appended to each VAVU level list. Its leading blank joins it to the last code, so
        // "B L M Z ZZ" + q gives "B L M Z ZZ Q1 Q2 ...".
        const QString q = QStringLiteral(" Q1 Q2 Q3 Q4 Q5 Q6 Q7 Q8 Q9 Q10");
        disciplinelijst = QStringLiteral("D AD S MD MV E");
        klassen_d = QStringLiteral("AT BX BB B L L1 L2 M M1 M2 Z Z1 Z2 ZZL ZZZ LT ZT CH JUN YR 4J 5J 6J 7J G1 G2 G3 G4 G5") + q;
        klassen_ad = QStringLiteral("B L M Z ZZ") + q;
        klassen_md = QStringLiteral("BX BB B L M Z ZZ 0 1 2 3 4") + q;
        klassen_mv = QStringLiteral("BX BB L M MM Z ZZ B C 0 1 2 3 4") + q;
        klassen_e = QStringLiteral("BX BB B L M Z") + q;
        // The flag picks between two level sets for S and for alle. The set used when the flag is
        // off starts with AA, A and B1 and adds the heights 1.05, 1.15 and 1.25.
        if (versieper01042022) {
            klassen_s = QStringLiteral("BX BB BB80 BB90 0.30 0.40 0.50 0.60 0.70 0.80 0.90 1.00 1.10 1.20 1.30 1.35 "
                                       "1.40 1.45 1.50") + q;
            klassen_alle = QStringLiteral("AT BX BB BB80 BB90 0.30 0.40 0.50 0.60 0.70 0.80 0.90 1.00 1.10 1.20 1.30 "
                                          "1.35 1.40 1.45 1.50 B C L L1 L2 M MM M1 M2 Z Z1 Z2 ZZ ZZL ZZZ LT ZT CH JUN "
                                          "YR 4J 5J 6J 7J G1 G2 G3 G4 G5 0 1 2 3 4") + q;
        } else {
            klassen_s = QStringLiteral("AA A B1 BX BB BB80 BB90 0.30 0.40 0.50 0.60 0.70 0.80 0.90 1.00 1.05 1.10 "
                                       "1.15 1.20 1.25 1.30 1.35 1.40 1.45 1.50 B L M Z ZZ 4J 5J 6J 7J") + q;
            klassen_alle = QStringLiteral("AA A B1 BX BB BB80 BB90 0.30 0.40 0.50 0.60 0.70 0.80 0.90 1.00 1.05 1.10 "
                                          "1.15 1.20 1.25 1.30 1.35 1.40 1.45 1.50 B C L L1 L2 M MM M1 M2 Z Z1 Z2 ZZ "
                                          "ZZL ZZZ LT ZT CH JUN YR 4J 5J 6J 7J G1 G2 G3 G4 G5 0 1 2 3 4") + q;
        }
    } else if (org == u"DARU") {
        // DARU has only D and S, so the other discipline lists are emptied rather than kept from
        // an earlier fill.
        disciplinelijst = QStringLiteral("D S");
        klassen_d = QStringLiteral("F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 F13 F14 F15 F16 F17 F18 F19 F20 B L1 L2");
        klassen_s = QStringLiteral("VA1 VA2 VA3 S30 S40 S50 S60 S70 S80 S90");
        klassen_ad.clear();
        klassen_md.clear();
        klassen_mv.clear();
        klassen_e.clear();
        // alle is the D list, one blank, then the S list.
        klassen_alle = klassen_d + u' ' + klassen_s;
    }
}

} // namespace codeHippodar
