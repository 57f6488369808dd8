#include "catalogue_limits.h"
#include "read_gods.h"

#include <QTest>

// The catalogue that ships with the program must load and be sound for every quiz.
class TestShippedCatalogue : public QObject {
    Q_OBJECT
  private slots:
    void loadsAndPassesTheLimits() {
        std::vector<int> lines;
        const TGods gods = ReadGodsFromFile(MYTHORA_DATA_DIR "/gods.txt", &lines);
        QVERIFY2(gods.size() >= 39, qPrintable(QString::number(gods.size())));
        std::string report;
        for (const auto& problem : CheckLimits(gods, lines))
            report += problem.Text() + "\n";
        QVERIFY2(report.empty(), report.c_str());

        const char* main[] = {"Zeus",   "Hera",    "Poseidon", "Demeter",   "Athena",
                              "Apollo", "Artemis", "Ares",     "Aphrodite", "Hephaestus",
                              "Hermes", "Hestia",  "Hades",    "Eros"};
        for (int i = 0; i < 14; ++i) {
            QCOMPARE(gods[i].GreekName, std::string(main[i]));
            QCOMPARE(gods[i].Olympian, i < 12 ? 'O' : '-');
        }
        for (const auto& god : gods) {
            QVERIFY2(god.Sex == 'm' || god.Sex == 'f', god.GreekName.c_str());
            QVERIFY2(god.Olympian == 'O' || god.Olympian == '-', god.GreekName.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(TestShippedCatalogue)
#include "tst_shipped_catalogue.moc"
