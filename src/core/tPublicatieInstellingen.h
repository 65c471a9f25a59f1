/*
 * A plain aggregate of flags, counts and texts in which every member has a default initialiser. A
 * default-constructed record therefore has every flag false, every count zero, every colour 0 and
 * every text empty. The outputs read it as one value, and two records can be compared as wholes.
 */
#pragma once
// The output settings record: which facts and columns the start lists and results show, which
// combinations, paper orientation, copies, the general layout and the web-page settings.
#include <QString>
#include <array>
#include <cstdint>

// Kept as an aggregate, so brace initialisation and copying take every member in declaration
// order.
struct tPublicatieInstellingen {
    bool aanvangstijdvermeldenvlag = false;
    bool parcoursverkennenvermeldenvlag = false;
    bool juryledenvermeldenvlag = false;
    bool schrijversvermeldenvlag = false;
    bool proevenvermeldenvlag = false;
    bool notitiessecretariaatvlag = false;
    QString lijstsoort; // "startlijst" or "uitslag", set by the outputs before they lay out a list
    bool voorkolomvlag1 = false;
    bool voorkolomvlag2 = false;
    bool inschrijfkolomvlag = false;
    bool hoofdstelkolomvlag = false;
    bool rugnummerkolomvlag = false;
    bool combinatiekolomvlag = false;
    bool ruiternaamkolomvlag = false;
    bool ruiterknhsnummerkolomvlag = false;
    bool diernaamkolomvlag = false;
    bool diergeslachtkolomvlag = false;
    bool dierkleurkolomvlag = false;
    bool dierjaarkolomvlag = false;
    bool dierleeftijdkolomvlag = false;
    bool diervaderkolomvlag = false;
    bool diervadermoederkolomvlag = false;
    bool dierstamboekkolomvlag = false;
    bool dierfeinummerkolomvlag = false;
    bool diereigenaarkolomvlag = false;
    bool dierfokkerkolomvlag = false;
    bool dierchipnummerkolomvlag = false;
    bool klassekolomvlag = false;
    bool categoriekolomvlag = false;
    bool lcategoriekolomvlag = false;
    bool hoogtekolomvlag = false;
    bool rubriekidkolomvlag = false;
    bool factuurvoldaankolomvlag = false;
    bool spoorbreedtekolomvlag = false;
    bool proefnummerkolomvlag = false;
    bool verenigingkolomvlag = false;
    bool kringkolomvlag = false;
    bool verplaatskolomvlag = false;
    bool woonplaatskolomvlag = false;
    bool landafkortingkolomvlag = false;
    bool landvoluitkolomvlag = false;
    bool landvlagkolomvlag = false;
    bool toonjuryscoreskolomvlag = false;
    bool toonjuryrangordeskolomvlag = false;
    bool zuiverheidkolomvlag = false;
    bool prijzengeldkolomvlag = false;
    // Each of the three arrays is value-initialised to all false.
    std::array<bool, 7> puntenkolomvlag{};  // element i: score column a(i) holds data
    std::array<bool, 7> totaalkolomvlag{};  // element i: total column b(i) holds data
    std::array<bool, 3> vrijveldkolomvlag{}; // elements 1 and 2: the free fields
    // Whether only a range of the list is output; the two counts below hold the range's bounds.
    bool alleen_selectie = false;
    int16_t selectie_vanaf = 0;
    int16_t selectie_tot = 0;
    int16_t uitslag_combinatiesvlag = 0;
    bool deelnemerszonderstartkaart = false;
    bool deelnemersmethc = false;
    bool algemeen_dubbeleregels = false;
    bool jurykladlijst = false;
    QString papierstand; // "portrait" or "landscape"
    int16_t aantal_afdrukken = 0;
    int16_t html_naamgevingstartlijst = 0;
    int16_t html_naamgevinguitslag = 0;
    QString html_vastenaamstartlijst;
    QString html_vastenaamuitslag;
    bool html_inlineimage = false;
    bool html_alleenbodycontent = false;
    bool html_tabelrand = false;
    QString html_startlijst_logo;
    QString html_startlijst_tekst;
    QString html_startlijst_sjabloon;
    QString html_startlijst_stylesheet;
    QString html_uitslag_logo;
    QString html_uitslag_tekst;
    QString html_uitslag_sjabloon;
    QString html_uitslag_stylesheet;
    QString html_uitslag_bulkrefreshrate;
    QString html_uitslag_liverefreshrate;
    bool algemeen_pubdatumtijd = false;
    bool algemeen_eersteregelbold = false;
    bool algemeen_koprijkleuren = false;
    int32_t algemeen_koprijkleur = 0;
    bool algemeen_tabellijnen = false;
    QString algemeen_fontname;
    QString algemeen_fontsize;

    // Defaulted: compares every member in declaration order, the arrays element by element and the
    // texts by QString equality, which is case-sensitive. Two records are therefore unequal when
    // even one flag, count or letter differs.
    bool operator==(const tPublicatieInstellingen&) const = default;
};
