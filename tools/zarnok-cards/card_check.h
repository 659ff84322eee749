// What `zarnok-cards check` and `list` find in a card database file.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace zarnok::cards {

struct CheckReport {
    int cards = 0;
    QStringList problems;  // the game would misread these
    QStringList notes;     // the game copes (a card without a picture gets one drawn)
};

// Table and fields present, names given and unique, attack, defence and level whole numbers
// within 16 bits, pictures that decode, no more cards than a deck holds.
CheckReport checkCardFile(const QString& path);

// Each card as one line (name, type, attack, defence, picture size), in name order. Returns the
// failure that kept the file from being read, or an empty text.
QString listCards(const QString& path, const std::function<void(const QString&)>& line);

}  // namespace zarnok::cards
