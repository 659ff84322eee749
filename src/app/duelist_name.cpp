#include "app/duelist_name.h"

#include <QTimer>

#include "app/app_settings.h"
#include "app/program.h"
#include "app/replay.h"
#include "engine/input.h"

namespace zarnok {

void rememberDuelistName(Program& program) {
    GameMat& mat = program.mat();
    Control* panel = mat.PicEnterName;
    bool offered = false, kept = false;
    QObject::connect(panel, &Control::changed, panel,
                     [&program, &mat, panel, offered, kept]() mutable {
                         if (replay::isReplaying(program))
                             return;
                         if (!offered && panel->isReachable()) {
                             offered = true;
                             const QString name = settings::readDuelistName();
                             // An input of its own, after the one that showed the panel.
                             if (!name.isEmpty()) {
                                 QTimer::singleShot(0, panel, [&program, &mat, name] {
                                     input::type(program.scheduler(), *mat.TxtDuelistName, name);
                                 });
                             }
                         }
                         if (offered && !kept && !panel->isEnabled()) {
                             kept = true;
                             settings::writeDuelistName(mat.TxtDuelistName->text());
                         }
                     });
}

}  // namespace zarnok
