// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver.h"

#include "driver_command.h"

#include <QJsonDocument>
#include <cmath>

#include "app/game.h"
#include "carddb/card_rules.h"
#include "duel/collection_size.h"
#include "duel/mat_fields.h"
#include "duel/mat_setup.h"
#include "duel/recording_source.h"
#include "duel/saved_duel.h"
#include "engine/input.h"
#include "engine/script_time.h"
#include "music/mp3_duration.h"
#include "player/keyboard.h"

namespace zarnok {

namespace {

// A song the duration reader cannot make out plays for a minute.
constexpr qint64 kUnknownSongMs = 60000;

// Handed to the audio device as its way to learn each song's length; a file the reader cannot time
// counts as 60000 ms.
qint64 songLengthMs(const QString& path) {
    return mp3FileDurationMs(path).value_or(kUnknownSongMs);
}

}  // namespace

// The scheduler is declared before the random source, the dialogs and the audio device, so it is
// built before they take a reference to it. seeded_ records whether a seed came with the options,
// so that `at` warns only when none did.
Driver::Driver(const Options& options, QTextStream& out)
    : options_(options),
      out_(out),
      random_(options.seed),
      seeded_(options.seed.has_value()),
      dialogs_(out, scheduler_),
      audio_(scheduler_, songLengthMs) {
    // Failures the scheduler reports go to the dialogs as a message, the same way a failed save in
    // `restart` is reported.
    scheduler_.setFailureReporter([this](const QString& failure) { dialogs_.message(failure); });
}

Driver::~Driver() = default;

// The check on mat_ means a second call does nothing. Keyboard and quit hooks are set before
// onStart runs. The load then runs, and the keeper and invariants are made only after Form_Load,
// so they see the loaded mat.
void Driver::start() {
    if (mat_)
        return;
    // The mat gets the driver's scheduler, random source, dialogs and audio device, so it runs on
    // virtual time with scripted answers.
    mat_ = std::make_unique<GameMat>(Services{scheduler_, random_, dialogs_, audio_},
                                     options_.appDir, databasePath());
    installGame(*mat_);
    QObject::connect(&mat_->keyFocus, &KeyFocus::refused, &mat_->keyFocus,
                     [this](const QString& why) { out_ << "keys: " << why << Qt::endl; });
    // Set before Form_Load, so the load sees the choice the options name.
    mat_->OpponentChoice = options_.opponent;
    // Setting quit_ stops the loop in run, stops runPending, and keeps startAgain from building a
    // new mat.
    mat_->quitProgram = [this] {
        out_ << "quit" << Qt::endl;
        quit_ = true;
    };
    if (onStart)
        onStart();
    // The load and the restore of a saved duel run as one scheduler event. After a `restart`
    // without --saved-duel, savedDuelPath has already filled options_.savedDuel with a temporary
    // file, so the next start brings back the kept duel.
    scheduler_.runEvent([this] {
        Form_Load(*mat_);
        if (!options_.savedDuel.isEmpty())
            bringBackDuel(*mat_, options_.savedDuel);
    });
    keeper_ = std::make_unique<DuelKeeper>(*mat_);
    invariants_ = std::make_unique<Invariants>(*mat_, scheduler_);
    invariants_->setScoreCheck(options_.scoreCheck);
}

// Lines are numbered from 1, because number is increased before each call. The loop stops at the
// end of the script, on quit, or once a line leaves the game stuck. After that, inputs posted by
// `at` and `after` still run.
int Driver::run(QTextStream& script) {
    int number = 0;
    while (!script.atEnd() && !quit_ && !stuck_) {
        execute(script.readLine(), ++number);
    }
    runPending();
    // Another program kept the card database locked beyond the wait: the game told the player,
    // and the run did not test what it meant to.
    if (carddb::CardConnection::lockedFailures() > lockedFailuresAtStart_) {
        out_ << "error: the card database stayed locked by another program" << Qt::endl;
        return 1;
    }
    return failed_ ? 1 : 0;
}

// A script cut short (the recording of a game that was killed has no closing `wait`) leaves
// inputs pending: they run in time order as the game's clock reaches them, then the script ends.
void Driver::runPending() {
    // Loops rather than advancing once, because a delayed line can post more input. For example,
    // one input is pending and due at 5000 ms. When it runs it does `after 2`, so pending_ is 1
    // again and lastDueMs_ becomes 7000, and the loop advances once more.
    while (pending_ > 0 && !quit_ && !stuck_)
        scheduler_.advanceTo(lastDueMs_);
}

// Runs `delayed` as line `number` that much later.
void Driver::postInput(qint64 delayMs, const QString& delayed) {
    // Counted up here and down in the posted callback; runPending waits until it is back to 0.
    ++pending_;
    // Keeps the latest due time. At 3000 ms elapsed, a 1500 ms delay raises it to 4500, unless a
    // later input is already pending.
    lastDueMs_ = std::max(lastDueMs_, scheduler_.elapsedMs() + delayMs);
    // The line number is captured when the input is posted, so errors from the delayed text name
    // the `at` or `after` line that scheduled it.
    scheduler_.postInput(delayMs, [this, delayed, number = lineNumber_] {
        --pending_;
        execute(delayed, number);
    });
}

// Takes the smallest of the mat's deck size and the two decks. With 40, 40 and 12, cards is 12.
// When that is below the minimum, the last message the game showed is preferred over a built one.
std::optional<QString> Driver::unplayableCollection() const {
    const auto cards =
        std::min({static_cast<qint64>(mat_->DeckSize), static_cast<qint64>(mat_->P1Deck.size()),
                  static_cast<qint64>(mat_->P2Deck.size())});
    if (cards >= carddb::kMinDeckSize)
        return std::nullopt;
    if (dialogs_.messagesShown() > 0)
        return dialogs_.lastMessage();
    return collectionTooSmallMessage(mat_->DbPath, static_cast<int>(cards));
}

bool Driver::execute(const QString& rawLine, int lineNumber) {
    // Stored for fail, warn and the FAIL and violation lines, which print it.
    lineNumber_ = lineNumber;
    QString line = rawLine;
    // Dropping a trailing carriage return lets scripts with CRLF line ends read the same.
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    const QString trimmed = line.trimmed();
    // Blank and comment lines succeed even after the game is stuck, because this test comes before
    // the one on stuck_.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return true;
    if (stuck_)
        return false;
    Command command(line);
    // Only the outermost line stops a stuck game: the input inside it is still running.
    if (depth_ > 0)
        return dispatch(command);
    ++depth_;
    // The destructor lowers depth_ on every way out, including the deadline exception caught
    // below.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    try {
        const bool done = dispatch(command);
        // Runs after the outermost step, so a window closed during the step starts the game again
        // only once the step has run out.
        startAgain();
        return done;
    } catch (const VirtualScheduler::DeadlinePassed& passed) {
        // The settling time is shown in whole seconds by integer division; 2500 ms would print as
        // "2 s".
        stuck_ = Invariants::Violation{
            QStringLiteral("stuck"),
            QStringLiteral("%1 did not come back to waiting for input within %2 s")
                .arg(command.line().trimmed())
                .arg(Invariants::kSettleMs / 1000)};
        // After this, later lines return false at the stuck_ test in execute.
        scheduler_.setDeadline(std::nullopt);
        failed_ = true;
        out_ << "error line " << lineNumber << ": stuck: " << stuck_->detail << " (at "
             << passed.atMs / 1000.0 << " s)" << Qt::endl;
        return false;
    }
}

// The verbs handled before start() do not load the mat. For `seed` this matters, since it fails
// once a mat exists. Every other verb loads the mat first.
bool Driver::dispatch(Command& command) {
    const QString verb = command.next();
    verb_ = verb;
    if (verb == QLatin1String("answer")) {
        dialogs_.queueAnswer(command.restTrimmed());
        return true;
    }
    if (verb == QLatin1String("held")) {
        // Seconds are rounded to milliseconds, so 1.25 gives 1250. A bad time has already been
        // reported by seconds().
        const auto span = seconds(command);
        if (span)
            dialogs_.queueHeldOpen(std::llround(*span * 1000.0));
        return span.has_value();
    }
    if (verb == QLatin1String("seed"))
        return seed(command);
    if (verb == QLatin1String("audio"))
        return audio(command);
    if (verb == QLatin1String("database")) {
        // Only warns; the run goes on with its own database path.
        warn(otherDatabaseWarning(command.next(), databasePath()));
        return true;
    }
    start();
    // Mouse verbs go through mouse(), which puts back any card the keyboard carries and sets the
    // settling deadline. `window`, the drag phases, `close` and keys use input() alone.
    if (verb == QLatin1String("click"))
        return mouse([&] { return click(command, false); });
    if (verb == QLatin1String("dblclick"))
        return mouse([&] { return click(command, true); });
    if (verb == QLatin1String("rclick"))
        return mouse([&] { return rightClick(command); });
    if (verb == QLatin1String("drag"))
        return mouse([&] { return drag(command); });
    if (verb == QLatin1String("get"))
        return get(command, false);
    if (verb == QLatin1String("expect"))
        return get(command, true);
    if (verb == QLatin1String("stack"))
        return stack(command);
    if (verb == QLatin1String("window"))
        return input([&] { return window(command); });
    if (verb == QLatin1String("after"))
        return after(command);
    if (verb == QLatin1String("at"))
        return at(command);
    if (verb == QLatin1String("dragstart") || verb == QLatin1String("drop") ||
        verb == QLatin1String("dragend") || verb == QLatin1String("secondclick"))
        return input([&] { return dragPhase(verb, command); });
    if (verb == QLatin1String("type")) {
        // No text box is one of a row: a number typed is text, not an index.
        Control* box = control(command, false);
        if (box)
            box->setText(command.rest());
        return box != nullptr;
    }
    if (verb == QLatin1String("close"))
        return input([&] { return closeWindow(command); });
    // A key name counts as a keyboard key only when no control has that name, so a control with a
    // key-like name still reaches the control branch below.
    if (verb == QLatin1String("key") && isKeyboardKey(command))
        return input([&] { return keyboardKey(command); });
    if (verb == QLatin1String("keys")) {
        out_ << "keys: " << keyboard::describe(*mat_) << Qt::endl;
        return true;
    }
    if (verb == QLatin1String("key") || verb == QLatin1String("hover")) {
        // Taken before control() consumes words, so a refusal prints the whole command. For `key`,
        // control() reads no index, so in `key NAME 13` the 13 is the key code.
        const QString name = command.line().trimmed();
        Control* target = control(command, verb == QLatin1String("hover"));
        if (!target)
            return false;
        return this->input([&] {
            const bool delivered =
                verb == QLatin1String("hover")
                    ? input::mouseMove(scheduler_, *target)
                    : input::keyPress(scheduler_, *target, command.next().toInt());
            // A refused input is reported but is not a failure: refuse returns true.
            return delivered || refuse(name);
        });
    }
    if (verb == QLatin1String("speed")) {
        const auto speed = speedFromName(command.next());
        if (speed)
            mat_->frmBattle.speed = *speed;
        return speed || fail(QStringLiteral("speed normal, fast or instant"));
    }
    if (verb == QLatin1String("opponent")) {
        const auto opponent = opponentFromName(command.next());
        if (opponent)
            mat_->OpponentChoice = *opponent;
        return opponent || fail(QStringLiteral("opponent classic or challenging"));
    }
    if (verb == QLatin1String("wait"))
        return wait(command);
    if (verb == QLatin1String("restart"))
        return restart();
    if (verb == QLatin1String("check"))
        return check();
    if (verb == QLatin1String("log")) {
        for (const QString& line : mat_->LstBattleLog->items())
            out_ << "log: " << line << Qt::endl;
        return true;
    }
    if (verb == QLatin1String("state")) {
        // One compact JSON line per `state`, so each snapshot can be read as a single output line.
        out_ << QJsonDocument(matState(*mat_)).toJson(QJsonDocument::Compact) << Qt::endl;
        return true;
    }
    return fail(QStringLiteral("unknown command: %1").arg(command.line().trimmed()));
}

// Marks the run failed, so run returns 1. It returns false so callers can write `return
// fail(...)`.
bool Driver::fail(const QString& message) {
    failed_ = true;
    out_ << "error line " << lineNumber_ << ": " << verb_ << ": " << message << Qt::endl;
    return false;
}

// The control as written, with its index when it has one; an index out of every range finds
// nothing and is named as written.
Control* Driver::control(Command& command, bool withIndex) {
    // A name that matches on its own wins, and the following word is left unread.
    const QString name = command.next();
    // A control without an index leaves the number that follows to the command (a menu item).
    if (Control* single = mat_->find(name))
        return single;
    // Any digit string is taken. If it overflows int, toInt sets ok to false and nothing is found.
    // For example, `click NAME 99999999999` prints "no control NAME 99999999999". A negative index
    // such as -1 parses but is refused by the test that follows.
    const auto word = withIndex ? command.nextNumberWord() : std::nullopt;
    bool ok = true;
    const int index = word ? word->toInt(&ok) : Control::kNoIndex;
    Control* found = ok && (!word || index >= 0) ? mat_->find(name, index) : nullptr;
    if (!found)
        fail(QStringLiteral("no control %1%2")
                 .arg(name, word ? QLatin1Char(' ') + *word : QString()));
    return found;
}

std::optional<QString> Driver::read(Command& command) {
    const QString name = command.next();
    // Mat fields are tried before controls. A field with n indexes reads up to n number words; a
    // missing or unparseable one is passed as -1 and left to readField to refuse.
    for (const FieldSpec& field : matFields()) {
        if (field.name != name)
            continue;
        QList<int> at;
        QString written;
        for (int i = 0; i < field.indexes; ++i) {
            const auto word = command.nextNumberWord();
            bool ok = false;
            const int index = word ? word->toInt(&ok) : -1;
            at.append(ok ? index : -1);
            written += word ? QLatin1Char(' ') + *word : QString();
        }
        const auto value = readField(*mat_, name, at);
        if (!value)
            fail(QStringLiteral("no value %1%2").arg(name, written));
        return value;
    }
    // Otherwise the command is read as a control, an optional index, then a property, as in `get
    // NAME 2 PROPERTY`.
    const auto word = command.nextNumberWord();
    bool ok = true;
    const int index = word ? word->toInt(&ok) : Control::kNoIndex;
    const Control* found = ok && (!word || index >= 0) ? mat_->find(name, index) : nullptr;
    const QString property = command.next();
    const auto value = found ? found->read(property) : std::nullopt;
    if (!value) {
        fail(QStringLiteral("no property %1 of %2%3")
                 .arg(property, name, word ? QLatin1Char(' ') + *word : QString()));
    }
    return value;
}

bool Driver::get(Command& command, bool expecting) {
    const auto value = read(command);
    if (!value)
        return false;
    if (!expecting) {
        out_ << *value << Qt::endl;
        return true;
    }
    // rest() starts after exactly one blank, so spacing counts. With two blanks before `a`,
    // expected is " a" and does not match "a". With nothing after the property, expected is empty.
    const QString expected = command.rest();
    if (*value == expected)
        return true;
    // A mismatch prints FAIL rather than error, but it fails the run just the same.
    failed_ = true;
    out_ << "FAIL line " << lineNumber_ << ": expected " << expected << ", got " << *value
         << Qt::endl;
    return false;
}

bool Driver::stack(Command& command) {
    const QString side = command.next();
    if (side != QLatin1String("P1") && side != QLatin1String("P2")) {
        return fail(QStringLiteral("stack needs P1 or P2"));
    }
    // Works on a copy of the deck position, so only the card order changes and the next draw still
    // comes from that position.
    Deck& deck = side == QLatin1String("P1") ? mat_->P1Deck : mat_->P2Deck;
    int row = side == QLatin1String("P1") ? mat_->P1DeckPos : mat_->P2DeckPos;
    // Names are split on ';', so a name may contain spaces. Each name is searched only among cards
    // not yet drawn or stacked. Say the position is 10, A is at 15 and B is at 11: A swaps into
    // 10, then B is found at 11 and swaps with itself. If a later name is missing, the earlier
    // swaps stay.
    for (const QString& part : command.restTrimmed().split(QLatin1Char(';'))) {
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        int found = -1;
        for (int r = row; r < mat_->DeckSize && r < static_cast<int>(deck.size()); ++r) {
            if (mat_->cardText(deck, r, column::kName) == name) {
                found = r;
                break;
            }
        }
        if (found < 0)
            return fail(QStringLiteral("no card %1 left in the %2 deck").arg(name, side));
        std::swap(deck[row], deck[found]);
        ++row;
    }
    return true;
}

bool Driver::after(Command& command) {
    const auto delay = seconds(command);
    if (!delay)
        return false;
    // The delay is rounded to milliseconds; the rest of the line is the command that runs later.
    postInput(std::llround(*delay * 1000.0), command.rest());
    return true;
}

bool Driver::wait(Command& command) {
    const auto span = seconds(command);
    if (span)
        scheduler_.pause(*span);
    return span.has_value();
}

std::optional<double> Driver::seconds(Command& command) {
    const QString word = command.next();
    const auto value = scriptSeconds(word);
    if (!value)
        fail(scriptTimeError(word));
    return value;
}

// The invariants hold; a broken one fails the script.
bool Driver::check() {
    // A violation is printed as its own kind of line, and failed_ makes run return 1.
    const auto violation = invariants_->check();
    if (!violation)
        return true;
    failed_ = true;
    out_ << "violation line " << lineNumber_ << ": " << violation->name << ": " << violation->detail
         << Qt::endl;
    return false;
}

// A recorded input: the command runs when the game's clock, counted from the mat's load, reads
// `seconds` (at once when that time has passed).
bool Driver::at(Command& command) {
    // Warns once, because seeded_ is set right after, even though no seed was given.
    if (!seeded_)
        warn(noSeedWarning());
    seeded_ = true;  // said once
    const auto when = seconds(command);
    if (!when)
        return false;
    const qint64 due = std::llround(*when * 1000.0);
    // An input whose time has passed gets delay 0. For `at 12.5`: at 10000 ms elapsed it waits
    // 2500 ms, at 13000 ms it runs at once.
    postInput(std::max<qint64>(0, due - scheduler_.elapsedMs()), command.rest());
    return true;
}

// The seed of a recorded duel: it fixes every draw, so it comes before the mat loads.
bool Driver::seed(Command& command) {
    bool ok = false;
    // toUInt fails on a negative or too large number, as well as on a word that is not a number.
    const quint32 value = command.next().toUInt(&ok);
    if (!ok)
        return fail(QStringLiteral("seed needs a number"));
    // The seed must be fixed before the mat exists, because the mat takes the random source when
    // it is built.
    if (mat_)
        return fail(QStringLiteral("seed comes before the mat loads"));
    random_.fixSeed(value);
    seeded_ = true;
    return true;
}

// `audio none`: the recording machine had no sound output, where every song fails as it starts.
bool Driver::audio(Command& command) {
    if (command.next() != QLatin1String("none"))
        return fail(QStringLiteral("audio takes none"));
    // From here on every song the audio device starts fails.
    audio_.setFailing(true);
    return true;
}

QString Driver::databasePath() const {
    return databasePathFromSetting(options_.appDir, options_.dataPath);
}

// A replay that may not follow its recording goes on, and says so.
void Driver::warn(const std::optional<QString>& warning) {
    if (warning)
        out_ << "warning line " << lineNumber_ << ": " << *warning << Qt::endl;
}

}  // namespace zarnok
