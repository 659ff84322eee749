// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/mat_speech.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "duel/duel_setup.h"
#include "duel/game_mat.h"

namespace zarnok {

namespace {

// The rows of slots and buttons, each named with a place number from 1.
QString placeName(const GameMat& m, const Control& control) {
    // Rows are searched in this order by control address, and the first row holding the control
    // gives its name; the place is the index plus one, so P1CmdAttack[2] is "Attack! with your
    // monster 3".
    const std::pair<const Row5*, const char*> rows[] = {
        {&m.P1PicCard, "Your hand %1"},
        {&m.P1PicMonsterZone, "Your monster %1"},
        {&m.P1PicMagicZone, "Your magic card %1"},
        {&m.P2PicMonsterZone, "Computer's monster %1"},
        {&m.P2PicMagicZone, "Computer's magic card %1"},
        {&m.P1CmdAttack, "Attack! with your monster %1"},
        {&m.P1CmdInitiate, "Initiate! your magic card %1"},
        {&m.P2OptAttack, "Attack! target computer's monster %1"},
    };
    for (const auto& [row, name] : rows) {
        const auto at = std::find(row->begin(), row->end(), &control);
        if (at != row->end())
            return QString::fromLatin1(name).arg(at - row->begin() + 1);
    }
    // Empty when the control is in no row; spokenName then tries singleName.
    return {};
}

QString singleName(const GameMat& m, const Control& control) {
    const std::pair<const Control*, const char*> names[] = {
        {m.P1PicGraveyard, "Your graveyard"},
        {m.P2PicGraveyard, "Computer's graveyard"},
        {m.P1PicDeckZone, "Your deck"},
        {m.P2PicDeckZone, "Computer's deck"},
        {m.P2PicFusionZone, "Fusion zone: the last battle again"},
        {m.P2PicFieldZone, "Field zone"},
        {m.P1LabLifePts, "Your life points"},
        {m.P2LabLifePts, "Computer's life points"},
        {m.LabP1Score, "Your score"},
        {m.LabP2Score, "Computer's score"},
        {m.TxtDuelistName, "Your name"},
        {m.LstBattleLog, "Battle log"},
        {m.LabCardDesc, "Card description"},
        {m.FrmComHand, "Computer's hand"},
        {m.PicEnterName, "Set-up panel"},
        {m.PicMerryCasket, "The Merry Casket"},
        {m.PicTwinFangAtk, "Twin-Fang Strike"},
        {m.CmdMusicPlay, "Next song"},
        {m.CmdMusicClose, "Stop the music"},
        {m.frmBattle.LblP1AttackValue, "Your card's points"},
        {m.frmBattle.LblP2AttackValue, "Computer's card's points"},
        {m.frmBattle.LblP1LifePoints, "Your life points before the battle"},
        {m.frmBattle.LblP2LifePoints, "Computer's life points before the battle"},
        {m.frmBattle.LblP1NewLifePoints, "Your life points after the battle"},
        {m.frmBattle.LblP2NewLifePoints, "Computer's life points after the battle"},
    };
    for (const auto& [named, name] : names) {
        if (named == &control)
            return QString::fromLatin1(name);
    }
    // The set-up panel's portraits are named for the duelist each one picks.
    const auto portrait = std::find(m.ImgGreetPick.begin(), m.ImgGreetPick.end(), &control);
    // A portrait's index picks from characterNames(); an index past that list's end yields an
    // empty name through QList::value.
    if (portrait != m.ImgGreetPick.end())
        return characterNames().value(portrait - m.ImgGreetPick.begin());
    return {};
}

// Only the player's own monster slots speak a battle mode; a face-down magic card or a computer
// monster gets none.
bool isHumanMonster(const GameMat& m, const Control& control) {
    return std::find(m.P1PicMonsterZone.begin(), m.P1PicMonsterZone.end(), &control) !=
           m.P1PicMonsterZone.end();
}

// What a card slot shows.
QString slotContent(const GameMat& m, const Control& slot) {
    const Picture& picture = slot.picture();
    const QString card = spokenCard(slot.tooltip());
    // The picture kind decides first; the tooltip supplies the card's words where it names one.
    switch (picture.kind()) {
        case Picture::Kind::None:
        case Picture::Kind::EmptyMonster:
        case Picture::Kind::EmptyMagic:
            return QStringLiteral("empty");
        // The computer's face-down cards are never named, whatever their tooltip holds.
        case Picture::Kind::BackP2:
            return QStringLiteral("face down");
        // The player's own face-down card is named when its tooltip reads as a card, and a
        // face-down monster of theirs is said to be in defence mode.
        case Picture::Kind::BackP1:
            if (card.isEmpty())
                return QStringLiteral("face down");
            return card + (isHumanMonster(m, slot) ? QStringLiteral(", defence mode, face down")
                                                   : QStringLiteral(", face down"));
        case Picture::Kind::Face:
            break;
    }
    // A face speaks the tooltip's words, or the picture's card name when the tooltip names no
    // card, e.g. "Ember Drake, attack 1800, defence 1200, attack mode" in a player monster slot.
    const QString shown = card.isEmpty() ? picture.cardName() : card;
    return isHumanMonster(m, slot) ? shown + QStringLiteral(", attack mode") : shown;
}

}  // namespace

QString spokenCard(const QString& tooltip) {
    // Fields are split by two spaces: "Ember Drake  ATK:1800  DEF:1200" gives "Ember Drake, attack
    // 1800, defence 1200"; the monster form is tried before the magic form.
    static const QRegularExpression monster(QStringLiteral("^(.*)  ATK:(.*)  DEF:(.*)$"));
    static const QString magic = QStringLiteral("  Magic: ");
    const auto match = monster.match(tooltip);
    if (match.hasMatch())
        return QStringLiteral("%1, attack %2, defence %3")
            .arg(match.captured(1), match.captured(2), match.captured(3));
    // "Emberfall  Magic: Burns" becomes "Emberfall, magic card: Burns", split at the first "
    // Magic: ".
    const qsizetype at = tooltip.indexOf(magic);
    if (at >= 0)
        return tooltip.left(at) + QStringLiteral(", magic card: ") + tooltip.mid(at + magic.size());
    return {};
}

QString withoutEffect(const QString& spoken) {
    static const QString magic = QStringLiteral(", magic card");
    // Cuts at the first ", magic card: " and keeps ", magic card" itself; text without it comes
    // back unchanged.
    const qsizetype at = spoken.indexOf(magic + QStringLiteral(": "));
    return at >= 0 ? spoken.left(at + magic.size()) : spoken;
}

QString spokenName(const GameMat& m, const Control& control) {
    const QString place = placeName(m, control);
    // A row place wins over a single name, so a slot is never spoken by both.
    const QString single = place.isEmpty() ? singleName(m, control) : place;
    switch (control.kind()) {
        case Control::Kind::PictureBox:
            if (!single.isEmpty())
                return single + QStringLiteral(": ") + slotContent(m, control);
            break;
        case Control::Kind::Label:
            if (!single.isEmpty())
                return single + QStringLiteral(": ") + control.caption();
            break;
        // A text box and a list return here even without a name, giving their text or their last
        // item after it.
        case Control::Kind::TextBox:
            return single + QStringLiteral(": ") + control.text();
        case Control::Kind::List:
            // A list speaks only its last item; an empty list gives the name alone.
            return single + (control.items().isEmpty()
                                 ? QString()
                                 : QStringLiteral(": ") + control.items().constLast());
        default:
            if (!single.isEmpty())
                return single;
            break;
    }
    // Anything still unnamed speaks its caption, or its tooltip when the caption is empty.
    return control.caption().isEmpty() ? control.tooltip() : control.caption();
}

}  // namespace zarnok
