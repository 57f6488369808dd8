// The record module: the record in SQLite and the progress window, behind RecordModule.

#include "mythora_progress.h"
#include "progress_store.h"
#include "record_module.h"

#include <QObject>

class RecordPlugin : public QObject, public RecordModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MYTHORA_RECORD_MODULE_IID)
    Q_INTERFACES(RecordModule)

  public:
    std::unique_ptr<ProgressRecord> MakeRecord(const QString& path) override {
        return std::make_unique<ProgressStore>(path);
    }

    QDialog* MakeProgressWindow(ProgressRecord& record, std::function<QString(int)> caption,
                                std::function<std::vector<PoolGod>(int)> pool,
                                std::function<Seconds()> now,
                                std::function<FsrsParameters()> parameters, ShowBox show,
                                std::function<void()> forgotten, QWidget* parent) override {
        auto* window = new TfProgress(record, std::move(caption), std::move(pool), std::move(now),
                                      std::move(parameters), std::move(show), parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &TfProgress::Forgotten, window, std::move(forgotten));
        return window;
    }
};

#include "record_plugin.moc"
