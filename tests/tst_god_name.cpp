#include "god_name.h"

#include "test_printing.h"

#include <QTest>

namespace {
TGod God(std::string greek, std::string roman) {
    TGod god;
    god.GreekName = std::move(greek);
    god.RomanName = std::move(roman);
    return god;
}
} // namespace

class TestGodName : public QObject {
    Q_OBJECT
  private slots:
    void godName_data();
    void godName();
    void sortedNames_data();
    void sortedNames();
    void sortedNamesByUnsignedBytes();
};

void TestGodName::godName_data() {
    QTest::addColumn<std::string>("language");
    QTest::addColumn<bool>("counterpart");
    QTest::addColumn<std::string>("expected");
    QTest::addRow("greek") << std::string("greek") << false << std::string("Zeus");
    QTest::addRow("greek counterpart") << std::string("greek") << true << std::string("Jupiter");
    QTest::addRow("roman") << std::string("roman") << false << std::string("Jupiter");
    QTest::addRow("roman counterpart") << std::string("roman") << true << std::string("Zeus");
    QTest::addRow("empty language is roman") << std::string() << false << std::string("Jupiter");
    QTest::addRow("Greek in capitals is roman")
        << std::string("Greek") << false << std::string("Jupiter");
    QTest::addRow("Greek in capitals, counterpart")
        << std::string("Greek") << true << std::string("Zeus");
}

void TestGodName::godName() {
    QFETCH(std::string, language);
    QFETCH(bool, counterpart);
    QFETCH(std::string, expected);
    const TGods gods{God("Hera", "Juno"), God("Zeus", "Jupiter")};
    QCOMPARE(GodName(gods, 1, language, counterpart), expected);
}

void TestGodName::sortedNames_data() {
    QTest::addColumn<std::string>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<Strings>("expected");

    // Greek: zeus, Hera, Apollo, Ares, Áphrodite (UTF-8), Ares, Aresia, "" ; Roman below.
    QTest::addRow("greek, all, byte order")
        << std::string("greek") << 8
        << Strings{"", "Apollo", "Ares", "Ares", "Aresia", "Hera", "zeus", "\xc3\x81phrodite"};
    QTest::addRow("roman, all") << std::string("roman") << 8
                                << Strings{"Apollo",  "Juno",  "Mars",    "Mars",
                                           "Marsyas", "Venus", "jupiter", "x"};
    QTest::addRow("first three only")
        << std::string("greek") << 3 << Strings{"Apollo", "Hera", "zeus"};
    QTest::addRow("one") << std::string("greek") << 1 << Strings{"zeus"};
    QTest::addRow("zero") << std::string("greek") << 0 << Strings{};
    QTest::addRow("negative") << std::string("greek") << -5 << Strings{};
    QTest::addRow("beyond the catalogue is cut")
        << std::string("roman") << 14
        << Strings{"Apollo", "Juno", "Mars", "Mars", "Marsyas", "Venus", "jupiter", "x"};
}

// Bytes of 128 and more order after every ASCII byte: "\xc3" is 195 as an unsigned byte but
// would be -61 as a signed char, and the first eight bytes are compared as one number.
void TestGodName::sortedNamesByUnsignedBytes() {
    const std::string rhea = "Rh\xc3\xa9"
                             "a";
    const TGods gods{God("Rz", "a"), God(rhea, "b"), God("Ra", "c"), God("Rhz", "d"),
                     God("R\x80", "e")};
    QCOMPARE(SortedNames(gods, "greek", 5), (Strings{"Ra", "Rhz", rhea, "Rz", "R\x80"}));
}

void TestGodName::sortedNames() {
    QFETCH(std::string, language);
    QFETCH(int, count);
    QFETCH(Strings, expected);
    const TGods gods{God("zeus", "jupiter"),           God("Hera", "Juno"),
                     God("Apollo", "Apollo"),          God("Ares", "Mars"),
                     God("\xc3\x81phrodite", "Venus"), God("Ares", "Mars"),
                     God("Aresia", "Marsyas"),         God("", "x")};
    QCOMPARE(SortedNames(gods, language, count), expected);
}

QTEST_GUILESS_MAIN(TestGodName)
#include "tst_god_name.moc"
