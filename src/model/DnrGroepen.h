#pragma once
// The schedule header line taken apart once into its TAB-separated items, with the place of every
// entry group ("dnr:" and the entry number, then the row's six score cells), so that many score
// cells can be changed without rewriting the whole line for each of them.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class DnrGroepen {
public:
    explicit DnrGroepen(const QString& regel);

    // The values of the "dnr" items whose leading number is at least 1, in line order.
    QStringList inschrijvingen() const;

    // Replaces the round's first score cell (cell 1, 3 or 5 of the six) in every group of the entry;
    // a group with fewer than six items left at the end of the line is filled up with empty items.
    void zet_waarde(int16_t inr, int16_t omloop, const QString& waarde);

    QString regel() const { return items_.join(QChar(u'\t')); }

private:
    void bouw_index();
    std::vector<int> groepen_van(int16_t inr) const;

    QStringList items_;
    QHash<double, std::vector<int>> dnr_items_; // leading number of the value -> item indexes
};
