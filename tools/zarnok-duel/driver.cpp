#include "driver.h"

#include <QJsonDocument>
#include <cmath>

#include "duel/game.h"
#include "duel/mat_fields.h"
#include "duel/mat_setup.h"
#include "engine/input.h"
#include "music/mp3_duration.h"

namespace zarnok {

namespace {

// A song the duration reader cannot make out plays for a minute.
constexpr qint64 kUnknownSongMs = 60000;

qint64 songLengthMs(const QString& path) {
    return mp3FileDurationMs(path).value_or(kUnknownSongMs);
}

}  // namespace

// A command line read token by token; `rest()` is the remainder after exactly one blank.
class Driver::Command {
public:
    explicit Command(QString line) : line_(std::move(line)) {}

    QString next() {
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < line_.size() && !line_[pos_].isSpace())
            ++pos_;
        return line_.mid(start, pos_ - start);
    }
    std::optional<int> nextIndex() {
        const qsizetype saved = pos_;
        bool ok = false;
        const int value = next().toInt(&ok);
        if (!ok)
            pos_ = saved;
        return ok ? std::optional<int>(value) : std::nullopt;
    }
    QString rest() const { return pos_ + 1 < line_.size() ? line_.mid(pos_ + 1) : QString(); }
    QString restTrimmed() const { return line_.mid(pos_).trimmed(); }
    const QString& line() const { return line_; }

private:
    void skipBlanks() {
        while (pos_ < line_.size() && line_[pos_].isSpace())
            ++pos_;
    }
    QString line_;
    qsizetype pos_ = 0;
};

Driver::Driver(const Options& options, QTextStream& out)
    : options_(options),
      out_(out),
      random_(options.seed),
      dialogs_(out),
      audio_(scheduler_, songLengthMs) {
    scheduler_.setFailureReporter([this](const QString& failure) { dialogs_.message(failure); });
}

Driver::~Driver() = default;

void Driver::start() {
    if (mat_)
        return;
    const QString dbPath = databasePathFromSetting(options_.appDir, options_.dataPath);
    mat_ = std::make_unique<GameMat>(Services{scheduler_, random_, dialogs_, audio_},
                                     options_.appDir, dbPath);
    installGame(*mat_);
    mat_->quitProgram = [this] {
        out_ << "quit" << Qt::endl;
        quit_ = true;
    };
    scheduler_.runEvent([this] { Form_Load(*mat_); });
}

int Driver::run(QTextStream& script) {
    int number = 0;
    while (!script.atEnd() && !quit_) {
        execute(script.readLine(), ++number);
    }
    return failed_ ? 1 : 0;
}

bool Driver::execute(const QString& rawLine, int lineNumber) {
    lineNumber_ = lineNumber;
    QString line = rawLine;
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return true;
    Command command(line);
    return dispatch(command);
}

bool Driver::dispatch(Command& command) {
    const QString verb = command.next();
    if (verb == QLatin1String("answer")) {
        dialogs_.queueAnswer(command.restTrimmed());
        return true;
    }
    start();
    if (verb == QLatin1String("click"))
        return click(command, false);
    if (verb == QLatin1String("dblclick"))
        return click(command, true);
    if (verb == QLatin1String("rclick"))
        return rightClick(command);
    if (verb == QLatin1String("drag"))
        return drag(command);
    if (verb == QLatin1String("get"))
        return get(command, false);
    if (verb == QLatin1String("expect"))
        return get(command, true);
    if (verb == QLatin1String("stack"))
        return stack(command);
    if (verb == QLatin1String("window"))
        return window(command);
    if (verb == QLatin1String("after"))
        return after(command);
    if (verb == QLatin1String("type")) {
        Control* box = control(command);
        if (box)
            box->setText(command.rest());
        return box != nullptr;
    }
    if (verb == QLatin1String("key") || verb == QLatin1String("hover")) {
        const QString name = command.line().trimmed();
        Control* target = control(command, verb == QLatin1String("hover"));
        if (!target)
            return false;
        const bool delivered = verb == QLatin1String("hover")
                                   ? input::mouseMove(scheduler_, *target)
                                   : input::keyPress(scheduler_, *target, command.next().toInt());
        return delivered || refuse(name);
    }
    if (verb == QLatin1String("speed")) {
        const auto speed = speedFromName(command.next());
        if (speed)
            mat_->frmBattle.speed = *speed;
        return speed || fail(QStringLiteral("speed normal, fast or instant"));
    }
    if (verb == QLatin1String("wait")) {
        scheduler_.pause(command.next().toDouble());
        return true;
    }
    if (verb == QLatin1String("log")) {
        for (const QString& line : mat_->LstBattleLog->items())
            out_ << "log: " << line << Qt::endl;
        return true;
    }
    if (verb == QLatin1String("state")) {
        out_ << QJsonDocument(matState(*mat_)).toJson(QJsonDocument::Compact) << Qt::endl;
        return true;
    }
    return fail(QStringLiteral("unknown command: %1").arg(command.line().trimmed()));
}

bool Driver::fail(const QString& message) {
    failed_ = true;
    out_ << "error line " << lineNumber_ << ": " << message << Qt::endl;
    return false;
}

bool Driver::refuse(const QString& what) {
    out_ << "refused: " << what << Qt::endl;
    return true;
}

Control* Driver::control(Command& command, bool withIndex) {
    const QString name = command.next();
    const int index =
        withIndex ? command.nextIndex().value_or(Control::kNoIndex) : Control::kNoIndex;
    Control* found = mat_->find(name, index);
    if (!found) {
        fail(QStringLiteral("no control %1%2")
                 .arg(name,
                      index == Control::kNoIndex ? QString() : QStringLiteral(" %1").arg(index)));
    }
    return found;
}

std::optional<QString> Driver::read(Command& command) {
    const QString name = command.next();
    for (const FieldSpec& field : matFields()) {
        if (field.name != name)
            continue;
        QList<int> at;
        for (int i = 0; i < field.indexes; ++i)
            at.append(command.nextIndex().value_or(-1));
        const auto value = readField(*mat_, name, at);
        if (!value)
            fail(QStringLiteral("no value %1").arg(name));
        return value;
    }
    const int index = command.nextIndex().value_or(Control::kNoIndex);
    const Control* found = mat_->find(name, index);
    const QString property = command.next();
    const auto value = found ? found->read(property) : std::nullopt;
    if (!value)
        fail(QStringLiteral("no property %1 of %2").arg(property, name));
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
    const QString expected = command.rest();
    if (*value == expected)
        return true;
    failed_ = true;
    out_ << "FAIL line " << lineNumber_ << ": expected " << expected << ", got " << *value
         << Qt::endl;
    return false;
}

bool Driver::click(Command& command, bool twice) {
    const QString what = command.line().trimmed();
    Control* target = control(command);
    if (!target)
        return false;
    const bool delivered =
        twice ? input::doubleClick(scheduler_, *target) : input::click(scheduler_, *target);
    return delivered || refuse(what);
}

bool Driver::rightClick(Command& command) {
    const QString what = command.line().trimmed();
    Control* target = control(command);
    if (!target)
        return false;
    const QString choice = command.next();
    bool ok = false;
    const int item = choice.toInt(&ok);
    dialogs_.setMenuChoice(ok ? item : -1);
    const bool delivered = input::mouseDown(scheduler_, *target, 2);
    dialogs_.setMenuChoice(-1);
    return delivered || refuse(what);
}

bool Driver::drag(Command& command) {
    const QString what = command.line().trimmed();
    Control* source = control(command);
    if (!source)
        return false;
    const QString targetName = command.next();
    const int targetIndex = command.nextIndex().value_or(Control::kNoIndex);
    Control* target = mat_->find(targetName, targetIndex);
    if (!target)
        return fail(QStringLiteral("no control %1").arg(targetName));
    return input::dragAndDrop(scheduler_, *source, target) || refuse(what);
}

bool Driver::stack(Command& command) {
    const QString side = command.next();
    if (side != QLatin1String("P1") && side != QLatin1String("P2")) {
        return fail(QStringLiteral("stack needs P1 or P2"));
    }
    Deck& deck = side == QLatin1String("P1") ? mat_->P1Deck : mat_->P2Deck;
    int row = side == QLatin1String("P1") ? mat_->P1DeckPos : mat_->P2DeckPos;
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

bool Driver::window(Command& command) {
    const QString state = command.next();
    if (state != QLatin1String("normal") && state != QLatin1String("minimized")) {
        return fail(QStringLiteral("window normal or window minimized"));
    }
    mat_->Game_Mat->setMinimized(state == QLatin1String("minimized"));
    if (mat_->Game_Mat->onResize)
        scheduler_.runEvent(mat_->Game_Mat->onResize);
    return true;
}

bool Driver::after(Command& command) {
    const double seconds = command.next().toDouble();
    const QString delayed = command.rest();
    const int number = lineNumber_;
    scheduler_.postAfter(std::llround(seconds * 1000.0),
                         [this, delayed, number] { execute(delayed, number); });
    return true;
}

}  // namespace zarnok
