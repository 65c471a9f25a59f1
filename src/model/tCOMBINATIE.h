#pragma once
// The combination record: one entry's text record as fields, and two small tests on entries.
#include <QString>
#include <cstdint>

struct tCOMBINATIE {
    QString inr;
    QString rub;
    QString rubi;
    QString prekla;
    QString aut;
    QString type;
    QString hoofdstelnummer;
    QString rugnr;
    QString co;
    QString wacht;
    QString status;
    QString pe_nr;
    QString pe_fei;
    QString vna;
    QString tna;
    QString ana;
    QString na;
    QString avtna;
    QString gebdat;
    QString gesl;
    QString ad;
    QString pc;
    QString pcx;
    QString dist;
    QString wp;
    QString ld;
    QString di_nr;
    QString fei;
    QString pa;
    QString va;
    QString mo;
    QString di_kl;
    QString di_gs;
    QString di_gb;
    QString ei;
    QString di_fok;
    QString di_st;
    QString di_stna;
    QString di_stnr;
    QString di_chip;
    QString ca;
    QString ve_nr;
    QString ve;
    QString ve_pl;
    QString kr;
    QString vv1, vv2;
    QString spb;
    QString indt;
    QString mop;
    int16_t unnk = 0;
    QString opm;
    QString tel;
    QString em;
    QString dk, sk, mdk, mvk;
    int16_t da = 0, sa = 0, mda = 0, mva = 0;
    int16_t dh = 0, sh = 0, mdh = 0, mvh = 0;
    int16_t d_coup = 0, s_coup = 0, md_coup = 0, mv_coup = 0;
    int16_t d_af = 0, s_af = 0, md_af = 0, mv_af = 0;
    int16_t d_res = 0, s_res = 0, md_res = 0, mv_res = 0;
    int16_t d_sel = 0, s_sel = 0, md_sel = 0, mv_sel = 0;
    int16_t d_gr = 0, s_gr = 0, md_gr = 0, mv_gr = 0;
    int16_t d_kur = 0, s_kur = 0, md_kur = 0, mv_kur = 0;
    int16_t d_flex = 0, s_flex = 0, md_flex = 0, mv_flex = 0;
    QString d_filter, s_filter, md_filter, mv_filter;
    QString dr_dagen, sp_dagen, medr_dagen, meva_dagen;
    QString doorgangsbreedte;
    QString naam_kaal;
    QString geslacht_dier;
};

namespace codeHippodar {

// Fills every field from the record of entry `inr`; an entry number outside 0..4000 gives empty
// fields (and `inr` as text).
void haal_combinatie(tCOMBINATIE& info, int32_t inr);

// With `markeercombinatienummerlozen` on: whether the combination number is text rather than a
// number (empty, or more other characters than digits).
bool combinatienummer_is_tekst(const QString& combinatienummer);

// Whether entry 1..4000 is on the waiting list ("wacht" reads exactly 1).
bool op_wachtlijst(int32_t inr);

} // namespace codeHippodar
