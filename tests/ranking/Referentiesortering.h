#pragma once
// The column sort as a selection sort that moves rows, step by step: the reference the fast sort
// must match on every table.
#include "core/Conversions.h"
#include "core/codeHippodarSorteertabel.h"

#include <QString>

inline void referentie_sorteer_kolom(codeHippodar::Sorteertabel& tabel, int kolom, const QString& richting)
{
    const bool aflopend = richting == u"aflopend";
    auto waarde = [&](int rij) { return conv::leading_number(tabel.TextMatrix(rij, kolom).replace(u',', u'.')); };
    const int n = tabel.Rows();
    for (int i = 0; i < n; ++i) {
        int kandidaat = i;
        double beste = tabel.TextMatrix(i, kolom).isEmpty() ? (aflopend ? -30000.0 : 30000.0) : waarde(i);
        for (int j = i + 1; j < n; ++j) {
            if (tabel.TextMatrix(j, kolom).isEmpty())
                continue;
            const double w = waarde(j);
            if (aflopend ? w > beste : w < beste) {
                kandidaat = j;
                beste = w;
            }
        }
        if (kandidaat > i)
            tabel.setRowPosition(kandidaat, i);
    }
}
