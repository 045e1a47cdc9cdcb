#pragma once
// What the program keeps of the user's frames: the folder the last one came
// from, and each solved frame's solution under its path and the time it last
// changed, so that a frame is solved once and a changed file afresh.
#include <QByteArray>
#include <QString>

class Platform;

namespace frame {

QByteArray rememberedSolution(Platform &platform, const QString &path);
void rememberSolution(Platform &platform, const QString &path, const QByteArray &records);

QString lastFolder(Platform &platform);
void rememberFolder(Platform &platform, const QString &folder);

} // namespace frame
