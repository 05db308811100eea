// The renumbering tool over a fresh database: the entries from 2000 follow
// the older ones in date order, the counter follows, nothing collides and
// nothing is half done.

#include "ferramentas.h"

#include "core/corrigesequencial.h"
#include "core/frmcorrigesequencial.h"
#include "core/parametros.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Builds the insert for one debit entry of 10 on account 1, with description "ENTRY n" where n is
// the starting number. lancamentos reads n back later to show which number an entry started with.
// For example, ("2000-01-01", 17) stores MOV_SEQUE 17 and description 'ENTRY 17'.
QString lancamento(const QString &data, int seque)
{
    return QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, "
                          "MOV_VALREA, MOV_DEBCRE, MOV_SEQUE) values (1, '%1', 0, 0, 'ENTRY %2', 10, 'D', %2)")
        .arg(data)
        .arg(seque);
}

// "date:number" of every entry, in number order.
QStringList lancamentos(Ferramentas &t)
{
    // Each row becomes "date:current number:starting number", with the starting number taken from
    // the second word of the description. For example, an entry inserted as 17 and renumbered to 7
    // reads "2000-01-01:7:17". A failed query yields the single item "error", so any comparison
    // against an expected list fails.
    QStringList r;
    QSqlQuery q(t.m.outra());
    if (!q.exec(QStringLiteral("select MOV_DATMOV, MOV_SEQUE, MOV_DESMOV from MOVIMENTO order by MOV_SEQUE")))
        return {QStringLiteral("error")};
    while (q.next())
        r << q.value(0).toDate().toString(Qt::ISODate) + u':' + q.value(1).toString() + u':'
                 + q.value(2).toString().section(u' ', 1);
    return r;
}

// Owns one tool window for the length of a test and deletes it on exit. operator-> lets tests
// reach the form's widgets directly.
struct Janela
{
    Janela()
    {
        f = new TfrmCorrigeSequencial;
        f->show();
        // Runs pending events so the form's opening work is done before a test reads its widgets;
        // edt_SequencialApoio is checked right after construction.
        QCoreApplication::processEvents();
    }
    ~Janela() { delete f; }
    TfrmCorrigeSequencial *operator->() const { return f; }
    TfrmCorrigeSequencial *f;
};

// Concluida takes the count of entries whose number changed, then the final counter. SemCorrecao
// takes only the counter. The lines inside each message are separated by carriage returns.
const QString Concluida = QStringLiteral("Correção dos Sequenciais Concluída\rSequenciais Corrigidos %1\r"
                                         "Sequencial Atual %2");
const QString SemCorrecao = QStringLiteral("Não Houve Correção dos Sequenciais\rSequencial Atual %1");

} // namespace

class TestCorrigeSequencial : public QObject
{
    Q_OBJECT

private slots:
    void propoeApoio_data();
    void propoeApoio();
    void antesEDepoisDe2000();
    void segundaExecucaoNadaGrava();
    void semLancamentosDesde2000();
    void apoioRecusado_data();
    void apoioRecusado();
    void contadorAbaixoDoMaior();
    void contadorAbaixoSemCorrecao();
    void falhaDesfazTudo();
};

// The rows expect the next multiple of 1000 at or above the larger of counter and highest number,
// with 1000 as the least value. For example, counter 5 and highest 1002 give max 1002, which
// rounds up to 2000. Counter 2500 and highest 12 give 3000.
void TestCorrigeSequencial::propoeApoio_data()
{
    QTest::addColumn<qint64>("contador");
    QTest::addColumn<qint64>("maior");
    QTest::addColumn<qint64>("apoio");
    QTest::newRow("empty") << qint64(0) << qint64(0) << qint64(1000);
    QTest::newRow("999") << qint64(999) << qint64(999) << qint64(1000);
    QTest::newRow("1000") << qint64(1000) << qint64(1000) << qint64(1000);
    QTest::newRow("1001") << qint64(1001) << qint64(1001) << qint64(2000);
    QTest::newRow("counter below the highest") << qint64(5) << qint64(1002) << qint64(2000);
    QTest::newRow("counter above the highest") << qint64(2500) << qint64(12) << qint64(3000);
}

void TestCorrigeSequencial::propoeApoio()
{
    QFETCH(qint64, contador);
    QFETCH(qint64, maior);
    QFETCH(qint64, apoio);
    QCOMPARE(CorrigeSequencial::PropoeApoio(contador, maior), apoio);
}

// Only the entries dated 1998 and 1999 (3 and 5) stay put. The four entries from 2000 on take 6 to
// 9 in date order, and two entries on the same date go by their old number, so 12 takes 6 before
// 17 takes 7. Three entries change (12, 17, 40); the one starting at 9 ends at 9. The support
// proposal is 1000 because both counter and highest are 40.
void TestCorrigeSequencial::antesEDepoisDe2000()
{
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {lancamento(QStringLiteral("1999-05-01"), 5), lancamento(QStringLiteral("1998-01-01"), 3),
                                  lancamento(QStringLiteral("2001-01-01"), 40), lancamento(QStringLiteral("2000-01-01"), 17),
                                  lancamento(QStringLiteral("2005-06-01"), 9), lancamento(QStringLiteral("2000-01-01"), 12),
                                  QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = 40")}));
    // Confirms the starting counter is 40, so the 9 read afterwards comes from the tool.
    QCOMPARE(Parametros().seqMovimento(), qint64(40));
    Janela j;
    QCOMPARE(j->edt_SequencialApoio->text(), QStringLiteral("1000"));
    // Records the highest value the progress bar reaches during the run, since by the end it has
    // already been reset to 0.
    int maiorVisto = 0;
    QObject::connect(j->gg_CorrigeSequencial, &QProgressBar::valueChanged,
                     [&](int v) { maiorVisto = qMax(maiorVisto, v); });
    j->sbt_CorrigeSequencial->click();
    QCOMPARE(t.textos(), QStringList{Concluida.arg(3).arg(9)});
    QCOMPARE(t.caixa.chamadas().at(0).titulo, QStringLiteral("Atenção"));
    // Older entries keep their numbers; equal dates keep their order.
    QCOMPARE(lancamentos(t), (QStringList{"1998-01-01:3:3", "1999-05-01:5:5", "2000-01-01:6:12",
                                          "2000-01-01:7:17", "2001-01-01:8:40", "2005-06-01:9:9"}));
    // The counter is read both from storage and through a fresh Parametros object, and both must
    // give the highest new number.
    QCOMPARE(t.m.armazenado(QStringLiteral("SEQ_MOVIMENTO")).toLongLong(), qint64(9));
    QCOMPARE(Parametros().seqMovimento(), qint64(9));
    QCOMPARE(maiorVisto, 8);
    QCOMPARE(j->gg_CorrigeSequencial->value(), 0);
    QCOMPARE(j->BaseSequencial, qint64(9));
}

// After a first run the entries already stand at 1 and 2 in date order. Triggers then make any
// update to MOVIMENTO or PARAMETROS raise EX_RECUSA. A second run that issued even one update
// would fail, so the SemCorrecao text with counter 2 shows it wrote nothing.
void TestCorrigeSequencial::segundaExecucaoNadaGrava()
{
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {lancamento(QStringLiteral("2003-01-01"), 8), lancamento(QStringLiteral("2002-01-01"), 4)}));
    {
        // This window lives only inside the block, so it is gone before the triggers are created
        // and the second window opens.
        Janela j;
        j->sbt_CorrigeSequencial->click();
    }
    QCOMPARE(lancamentos(t), (QStringList{"2002-01-01:1:4", "2003-01-01:2:8"}));
    // From here every write to the entries or the settings row is refused.
    QVERIFY(t.m.executa(QStringLiteral("create exception EX_RECUSA 'refused by the test'")));
    QVERIFY(t.m.executa(QStringLiteral("create trigger TR_M for MOVIMENTO before update as begin exception EX_RECUSA; end")));
    QVERIFY(t.m.executa(QStringLiteral("create trigger TR_P for PARAMETROS before update as begin exception EX_RECUSA; end")));
    QVERIFY(t.m.reinicia());
    // Clears the message-box calls from the first run, so textos holds only the second run's text.
    t.caixa.limpa();
    Janela j;
    j->sbt_CorrigeSequencial->click();
    QCOMPARE(t.textos(), QStringList{SemCorrecao.arg(2)});
    QCOMPARE(j->gg_CorrigeSequencial->value(), 0);
}

// A database with entries only before 2000 has nothing to renumber. The entry keeps number 4, and
// the message reports counter 4.
void TestCorrigeSequencial::semLancamentosDesde2000()
{
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {lancamento(QStringLiteral("1999-01-01"), 4)}));
    Janela j;
    j->sbt_CorrigeSequencial->click();
    QCOMPARE(t.textos(), QStringList{SemCorrecao.arg(4)});
    QCOMPARE(lancamentos(t), QStringList{"1999-01-01:4:4"});
}

// Each row must be refused before anything is written. In every case the message ends with the
// highest number, 1002.
void TestCorrigeSequencial::apoioRecusado_data()
{
    QTest::addColumn<QString>("apoio");
    QTest::newRow("below the highest number") << QStringLiteral("1000");
    QTest::newRow("beyond 32 bits") << QStringLiteral("2147483646");
    QTest::newRow("empty") << QString();
}

void TestCorrigeSequencial::apoioRecusado()
{
    QFETCH(QString, apoio);
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {lancamento(QStringLiteral("2000-06-01"), 7), lancamento(QStringLiteral("2001-01-01"), 5),
                                  lancamento(QStringLiteral("2002-01-01"), 1002)}));
    // Snapshot of the entries, compared after the refusal to show nothing changed.
    const QStringList antes = lancamentos(t);
    Janela j;
    j->edt_SequencialApoio->setText(apoio);
    j->sbt_CorrigeSequencial->click();
    QCOMPARE(t.caixa.chamadas().size(), 1);
    QVERIFY2(t.textos().at(0).startsWith(QStringLiteral("Sequencial de Apoio Inválido")), qPrintable(t.textos().at(0)));
    QVERIFY(t.textos().at(0).endsWith(QStringLiteral("1002")));
    QCOMPARE(lancamentos(t), antes);
}

// The counter is 5 but the highest number is 1002, so the proposal rises to 2000. All three
// entries change, to 1, 2 and 3 in date order, and the stored counter follows the highest new
// number, 3.
void TestCorrigeSequencial::contadorAbaixoDoMaior()
{
    // Parking at 1000 + target would meet 1002 while it still stands.
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {lancamento(QStringLiteral("2000-06-01"), 7), lancamento(QStringLiteral("2001-01-01"), 5),
                                  lancamento(QStringLiteral("2002-01-01"), 1002),
                                  QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = 5")}));
    QCOMPARE(Parametros().seqMovimento(), qint64(5));
    Janela j;
    QCOMPARE(j->edt_SequencialApoio->text(), QStringLiteral("2000"));
    j->sbt_CorrigeSequencial->click();
    QCOMPARE(t.textos(), QStringList{Concluida.arg(3).arg(3)});
    QCOMPARE(lancamentos(t), (QStringList{"2000-06-01:1:7", "2001-01-01:2:5", "2002-01-01:3:1002"}));
    QCOMPARE(t.m.armazenado(QStringLiteral("SEQ_MOVIMENTO")).toLongLong(), qint64(3));
}

// The numbers already run 1, 2, 3 in date order, so no entry changes. The stored counter is still
// raised from 1 to 3 to match the highest number.
void TestCorrigeSequencial::contadorAbaixoSemCorrecao()
{
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {lancamento(QStringLiteral("2000-06-01"), 1), lancamento(QStringLiteral("2001-01-01"), 2),
                                  lancamento(QStringLiteral("2002-01-01"), 3),
                                  QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = 1")}));
    Janela j;
    j->sbt_CorrigeSequencial->click();
    QCOMPARE(t.textos(), QStringList{SemCorrecao.arg(3)});
    QCOMPARE(t.m.armazenado(QStringLiteral("SEQ_MOVIMENTO")).toLongLong(), qint64(3));
}

// The final order is 2000-06 → 1, 2001 → 2, 2002 → 3, so the trigger fires when the entry that
// started at 5 is set to 2. The entries, the stored counter and the progress bar must all read as
// they did before the click, and the message must carry the database's exception text.
void TestCorrigeSequencial::falhaDesfazTudo()
{
    // The second pass is refused for one entry: the first pass goes too.
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {lancamento(QStringLiteral("2000-06-01"), 7), lancamento(QStringLiteral("2001-01-01"), 5),
                                  lancamento(QStringLiteral("2002-01-01"), 9),
                                  QStringLiteral("create exception EX_RECUSA 'refused by the test'"),
                                  QStringLiteral("create trigger TR_M for MOVIMENTO before update as begin "
                                                 "if (new.MOV_SEQUE = 2) then exception EX_RECUSA; end")}));
    const QStringList antes = lancamentos(t);
    const qint64 contador = t.m.armazenado(QStringLiteral("SEQ_MOVIMENTO")).toLongLong();
    Janela j;
    j->sbt_CorrigeSequencial->click();
    QCOMPARE(t.caixa.chamadas().size(), 1);
    QVERIFY(t.textos().at(0).startsWith(QStringLiteral("Correção dos Sequenciais Não Foi Feita")));
    QVERIFY(t.textos().at(0).contains(QStringLiteral("refused by the test")));
    QCOMPARE(lancamentos(t), antes);
    QCOMPARE(t.m.armazenado(QStringLiteral("SEQ_MOVIMENTO")).toLongLong(), contador);
    QCOMPARE(j->gg_CorrigeSequencial->value(), 0);
}

QTEST_MAIN(TestCorrigeSequencial)
#include "tst_corrigesequencial.moc"
