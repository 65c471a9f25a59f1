#include "model/DnrGroepen.h"

#include "core/Conversions.h"
#include "core/codeHippodarTekstrecords.h"

namespace {

// The item's key (before its first colon, blanks around it dropped) is "dnr" in any letter case:
// sleutel_van_regel's answer, read without copying the item.
bool is_dnr_item(QStringView item)
{
    const qsizetype dubbelepunt = item.indexOf(u':');
    if (dubbelepunt < 0)
        return false;
    QStringView sleutel = item.first(dubbelepunt);
    while (!sleutel.isEmpty() && sleutel.front() == u' ')
        sleutel = sleutel.sliced(1);
    while (!sleutel.isEmpty() && sleutel.back() == u' ')
        sleutel.chop(1);
    return sleutel.compare(u"dnr", Qt::CaseInsensitive) == 0;
}

double dnr_nummer(const QString& item)
{
    return conv::leading_number(codeHippodar::waarde_van_regel(item));
}

} // namespace

DnrGroepen::DnrGroepen(const QString& regel)
    : items_(regel.split(QChar(u'\t')))
{
    bouw_index();
}

void DnrGroepen::bouw_index()
{
    dnr_items_.clear();
    for (int i = 0; i < items_.size(); ++i) {
        if (is_dnr_item(items_[i]))
            dnr_items_[dnr_nummer(items_[i])].push_back(i);
    }
}

QStringList DnrGroepen::inschrijvingen() const
{
    QStringList lijst;
    for (const QString& item : items_) {
        if (!is_dnr_item(item))
            continue;
        if (dnr_nummer(item) >= 1)
            lijst << codeHippodar::waarde_van_regel(item);
    }
    return lijst;
}

std::vector<int> DnrGroepen::groepen_van(int16_t inr) const
{
    // Walking the line, a group of the entry takes the six items after its "dnr" item with it, so a
    // "dnr" item among them opens no group of its own.
    std::vector<int> groepen;
    const auto gevonden = dnr_items_.constFind(double(inr));
    if (gevonden == dnr_items_.cend())
        return groepen;
    int vrij_vanaf = 0;
    for (int i : *gevonden) {
        if (i < vrij_vanaf)
            continue;
        groepen.push_back(i);
        vrij_vanaf = i + 7;
    }
    return groepen;
}

void DnrGroepen::zet_waarde(int16_t inr, int16_t omloop, const QString& waarde)
{
    const bool cel_van_omloop = omloop >= 1 && omloop <= 3;
    bool index_verouderd = false;
    for (int i : groepen_van(inr)) {
        while (items_.size() < i + 7)
            items_.append(QString());
        if (!cel_van_omloop)
            continue;
        QString& cel = items_[i + 2 * omloop - 1];
        // Only a malformed line holds a "dnr" item among the score cells; then the groups move.
        index_verouderd = index_verouderd || is_dnr_item(cel) || is_dnr_item(waarde);
        cel = waarde;
    }
    if (index_verouderd)
        bouw_index();
}
