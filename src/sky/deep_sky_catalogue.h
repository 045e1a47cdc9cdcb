#pragma once
// The deep-sky catalogue of one file and its outlines, read once on a worker
// thread when first asked for, never at start-up. load() starts the reading
// and returns at once; loaded() follows on the owner's thread. contents()
// waits for the reading when it still runs (it takes a few tens of
// milliseconds), and reads the files itself when nobody asked before.
#include "sky/deep_sky_contents.h"

#include <QObject>
#include <QString>
#include <future>
#include <memory>
#include <thread>

namespace sky {

class DeepSkyCatalogue : public QObject {
    Q_OBJECT
public:
    DeepSkyCatalogue(QString path, QString outlinesPath, QObject *parent = nullptr);
    ~DeepSkyCatalogue() override; // waits for a reading that still runs

    const QString &path() const { return m_path; }
    void load();
    bool isLoaded() const;
    const DeepSkyContents &contents();

Q_SIGNALS:
    void loaded();

private:
    QString m_path, m_outlinesPath;
    std::thread m_worker;
    std::shared_future<std::shared_ptr<const DeepSkyContents>> m_future;
};

} // namespace sky
