// The mat's audio control: the device plus what the game reads back from it, the last command
// sent and the continue flag that says whether the next song should follow.
#pragma once

#include <QString>

namespace zarnok {

class AudioDevice;

class AudioControl {
public:
    explicit AudioControl(AudioDevice& device) : device_(device) {}

    void setFileName(const QString& path);
    // Sends "Open", "Play" or "Close".
    void command(const QString& name);
    const QString& lastCommand() const { return lastCommand_; }

    bool continueFlag = false;

private:
    AudioDevice& device_;
    QString lastCommand_;
};

}  // namespace zarnok
