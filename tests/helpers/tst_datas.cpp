/*
 * Checks UltimoDiaMes and the instalment routines DataMovimentoParcela and DataEfetivacaoParcela.
 * The routines keep their state in global day, month and year counters, one set for the movement
 * and one for the effective date. Each call moves its series on by one month, using the day and
 * month texts of the first instalment, so a day cut short in February comes back in later months.
 * geraParcelas sets the counters, calls both routines once per instalment and reads the dates
 * back; the tests compare those lists with expected ones.
 */
#include "core/datas.h"

#include <QTest>

using Datas = QList<QDate>;

// Month ends and instalment dates.
class TestDatas : public QObject
{
    Q_OBJECT

private slots:
    void ultimoDiaMes_data();
    void ultimoDiaMes();
    void parcelas_data();
    void parcelas();
    void parcelasSempreValidas();
    void textosQueNaoBatemComAData();
};

// Runs an instalment series as the entry saves do: counters from the first
// dates, then one call of each routine per further instalment, movement
// first, and the dates read from the counters.
static void geraParcelas(const QDate &movimento, const QDate &efetivacao, int quantas,
                         Datas *movimentos, Datas *efetivacoes)
{
    DiaParcelaMovimento = quint16(movimento.day());
    MesParcelaMovimento = quint16(movimento.month());
    AnoParcelaMovimento = quint16(movimento.year());
    DiaParcelaEfetivacao = quint16(efetivacao.day());
    MesParcelaEfetivacao = quint16(efetivacao.month());
    AnoParcelaEfetivacao = quint16(efetivacao.year());
    // The texts come from the starting dates and stay the same for every call, while the counters
    // carry the last date. From 31/01/2024 the first call gives 29/02/2024 and the next gives
    // 31/03/2024, the day coming back from the text "31".
    const QString diaMov = QString::number(movimento.day());
    const QString mesMov = QString::number(movimento.month());
    const QString diaEfe = QString::number(efetivacao.day());
    const QString mesEfe = QString::number(efetivacao.month());
    for (int i = 0; i < quantas; ++i) {
        DataMovimentoParcela(diaMov, mesMov);
        DataEfetivacaoParcela(diaEfe, mesEfe);
        // Dates are built from the counters after each call; an impossible day would give an
        // invalid date and fail the comparison.
        movimentos->append(QDate(AnoParcelaMovimento, MesParcelaMovimento, DiaParcelaMovimento));
        efetivacoes->append(QDate(AnoParcelaEfetivacao, MesParcelaEfetivacao, DiaParcelaEfetivacao));
    }
}

// Parses dd/MM/yyyy texts; a malformed one becomes an invalid QDate and makes its row fail.
static Datas datas(std::initializer_list<const char *> textos)
{
    Datas lista;
    for (const char *t : textos)
        lista.append(QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")));
    return lista;
}

void TestDatas::ultimoDiaMes_data()
{
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QDate>("ultimo");

    QTest::newRow("February of a leap year") << QDate(2024, 2, 10) << QDate(2024, 2, 29);
    QTest::newRow("February of a common year") << QDate(2023, 2, 1) << QDate(2023, 2, 28);
    // 2000 is leap as a multiple of 400, while 2100 is a multiple of 100 only and is not; an
    // invalid date gives an invalid result.
    QTest::newRow("February 2000, leap") << QDate(2000, 2, 3) << QDate(2000, 2, 29);
    QTest::newRow("February 2100, not leap") << QDate(2100, 2, 15) << QDate(2100, 2, 28);
    QTest::newRow("month of 30 days") << QDate(2024, 4, 30) << QDate(2024, 4, 30);
    QTest::newRow("month of 31 days") << QDate(2024, 1, 31) << QDate(2024, 1, 31);
    QTest::newRow("December") << QDate(2024, 12, 1) << QDate(2024, 12, 31);
    QTest::newRow("invalid") << QDate() << QDate();
}

void TestDatas::ultimoDiaMes()
{
    QFETCH(QDate, data);
    QFETCH(QDate, ultimo);

    QCOMPARE(UltimoDiaMes(data), ultimo);
}

void TestDatas::parcelas_data()
{
    QTest::addColumn<QDate>("movimento");
    QTest::addColumn<QDate>("efetivacao");
    QTest::addColumn<Datas>("movimentos");
    QTest::addColumn<Datas>("efetivacoes");

    // From 29 February the series stays on the 29th, drops to 28/02/2025 in the common year and
    // goes back to the 29th afterwards.
    const Datas de29Fevereiro = datas({"29/03/2024", "29/04/2024", "29/05/2024", "29/06/2024",
                                       "29/07/2024", "29/08/2024", "29/09/2024", "29/10/2024",
                                       "29/11/2024", "29/12/2024", "29/01/2025", "28/02/2025",
                                       "29/03/2025"});
    QTest::newRow("from 29 February") << QDate(2024, 2, 29) << QDate(2024, 2, 29) << de29Fevereiro
                                      << de29Fevereiro;

    const Datas de31Agosto = datas({"30/09/2024", "31/10/2024", "30/11/2024", "31/12/2024",
                                    "31/01/2025", "28/02/2025", "31/03/2025", "30/04/2025"});
    QTest::newRow("from 31 August, across the year end")
        << QDate(2024, 8, 31) << QDate(2024, 8, 31) << de31Agosto << de31Agosto;

    const Datas de31Agosto2023 = datas({"30/09/2023", "31/10/2023", "30/11/2023", "31/12/2023",
                                        "31/01/2024", "29/02/2024"});
    QTest::newRow("from 31 August, into a leap February")
        << QDate(2023, 8, 31) << QDate(2023, 8, 31) << de31Agosto2023 << de31Agosto2023;

    const Datas de31Janeiro = datas({"29/02/2024", "31/03/2024", "30/04/2024", "31/05/2024"});
    QTest::newRow("from 31 January") << QDate(2024, 1, 31) << QDate(2024, 1, 31) << de31Janeiro
                                     << de31Janeiro;

    // 30 April is a month end, so the series follows month ends: 31 May, then 30 June.
    const Datas de30Abril = datas({"31/05/2024", "30/06/2024", "31/07/2024", "31/08/2024",
                                   "30/09/2024"});
    QTest::newRow("from 30 April, a month end") << QDate(2024, 4, 30) << QDate(2024, 4, 30)
                                                << de30Abril << de30Abril;

    const Datas de30Setembro = datas({"31/10/2024", "30/11/2024", "31/12/2024", "31/01/2025",
                                      "28/02/2025", "31/03/2025"});
    QTest::newRow("from 30 September, across the year end")
        << QDate(2024, 9, 30) << QDate(2024, 9, 30) << de30Setembro << de30Setembro;

    // 30 January is not a month end, so after February's 28th the 30th returns.
    const Datas de30Janeiro = datas({"28/02/2023", "30/03/2023", "30/04/2023", "30/05/2023"});
    QTest::newRow("from 30 January, not a month end")
        << QDate(2023, 1, 30) << QDate(2023, 1, 30) << de30Janeiro << de30Janeiro;

    const Datas de15Novembro = datas({"15/12/2024", "15/01/2025", "15/02/2025", "15/03/2025"});
    QTest::newRow("mid-month, across the year end")
        << QDate(2024, 11, 15) << QDate(2024, 11, 15) << de15Novembro << de15Novembro;

    // Each routine keeps its own day: the movement stays on the 10th, while the effective date
    // follows month ends from the 31st.
    QTest::newRow("movement on the 10th, effective on the 31st")
        << QDate(2024, 1, 10) << QDate(2024, 1, 31)
        << datas({"10/02/2024", "10/03/2024", "10/04/2024"})
        << datas({"29/02/2024", "31/03/2024", "30/04/2024"});

    // The two series start in different months and years, and each runs from its own start.
    QTest::newRow("distinct months and years")
        << QDate(2024, 12, 5) << QDate(2025, 1, 31)
        << datas({"05/01/2025", "05/02/2025", "05/03/2025"})
        << datas({"28/02/2025", "31/03/2025", "30/04/2025"});

    // In 2100, 31 January leads to 28 February; the effective series from 29 January also gets 28
    // February and then 29 March.
    QTest::newRow("February 2100 is not leap")
        << QDate(2100, 1, 31) << QDate(2100, 1, 29)
        << datas({"28/02/2100", "31/03/2100"}) << datas({"28/02/2100", "29/03/2100"});

    // In 2000, the 30th reaches 29 February and returns to 30 March.
    QTest::newRow("February 2000 is leap")
        << QDate(2000, 1, 30) << QDate(2000, 1, 31)
        << datas({"29/02/2000", "30/03/2000"}) << datas({"29/02/2000", "31/03/2000"});
}

void TestDatas::parcelas()
{
    QFETCH(QDate, movimento);
    QFETCH(QDate, efetivacao);
    QFETCH(Datas, movimentos);
    QFETCH(Datas, efetivacoes);

    Datas mov;
    Datas efe;
    // As many instalments as there are expected dates.
    geraParcelas(movimento, efetivacao, int(movimentos.size()), &mov, &efe);
    QCOMPARE(mov, movimentos);
    QCOMPARE(efe, efetivacoes);
}

// Every start day of several years, leap and not, over two years of
// instalments: each date is a real one, in the next month, on the first day
// or the month's last when that is shorter; only a series that starts on
// the 30th of a short month moves to the 31st.
void TestDatas::parcelasSempreValidas()
{
    // Four years, 2024 leap and 2100 common though a multiple of 4. Every start day of each year
    // is tried, with 24 instalments and the movement and effective series starting on the same
    // date.
    for (const int ano : {2023, 2024, 2099, 2100}) {
        for (QDate inicio(ano, 1, 1); inicio.year() == ano; inicio = inicio.addDays(1)) {
            Datas mov;
            Datas efe;
            geraParcelas(inicio, inicio, 24, &mov, &efe);
            QDate anterior = inicio;
            for (const QDate &d : mov) {
                QVERIFY2(d.isValid(), qPrintable(inicio.toString(Qt::ISODate)));
                // Checks that the month is the one after the previous date, so a skipped or
                // repeated month fails.
                QCOMPARE(d.month(), anterior.addMonths(1).month());
                // For example, a start on 30/04/2023 expects each date on its month's last day
                // (31/05, then 30/06). A start on 31/01/2023 expects min(31, 28) = 28 in February
                // and 31 in March.
                const bool fimDeMesCurto = inicio.day() == 30 && inicio.daysInMonth() == 30;
                const int esperado = fimDeMesCurto ? d.daysInMonth()
                                                   : qMin(inicio.day(), d.daysInMonth());
                QVERIFY2(d.day() == esperado,
                         qPrintable(inicio.toString(Qt::ISODate) + u' ' + d.toString(Qt::ISODate)));
                anterior = d;
            }
            // With the same start, both routines give the same series.
            QCOMPARE(efe, mov);
        }
    }
}

// The routines trust the day and month texts of the first instalment; texts
// that do not match the counters still give a real date.
void TestDatas::textosQueNaoBatemComAData()
{
    DiaParcelaMovimento = 31;
    MesParcelaMovimento = 5;
    AnoParcelaMovimento = 2024;
    // The counters say 31/05/2024 but the month text says 4; the next date is 30/06/2024, with day
    // 31 cut to June's length.
    DataMovimentoParcela(QStringLiteral("31"), QStringLiteral("4"));
    QCOMPARE(QDate(AnoParcelaMovimento, MesParcelaMovimento, DiaParcelaMovimento), QDate(2024, 6, 30));

    DiaParcelaEfetivacao = 10;
    MesParcelaEfetivacao = 3;
    AnoParcelaEfetivacao = 2023;
    // A day text of 35 from 10/03/2023 gives 30/04/2023, April's last day; an empty day text from
    // there gives 01/05/2023.
    DataEfetivacaoParcela(QStringLiteral("35"), QStringLiteral("3"));
    QCOMPARE(QDate(AnoParcelaEfetivacao, MesParcelaEfetivacao, DiaParcelaEfetivacao), QDate(2023, 4, 30));
    DataEfetivacaoParcela(QString(), QStringLiteral("3"));
    QCOMPARE(QDate(AnoParcelaEfetivacao, MesParcelaEfetivacao, DiaParcelaEfetivacao), QDate(2023, 5, 1));
}

// No QApplication is created, as these routines use no widgets.
QTEST_APPLESS_MAIN(TestDatas)
#include "tst_datas.moc"
