// The quick receipt's rules: what it proposes by value basis, header text
// and stored receipts; the amount's leave step; the checks in their order;
// the day correction; the save with its number drawn from the counter the
// register shares, and a refused row that leaves nothing half stored.

#include "dadosreciboteste.h"

#include "receipts/dadosrecibo.h"
#include "receipts/recibo.h"

#include <QTest>

using DadosRecibo::Campo;

namespace {

// Data that passes every check. The value has leading blanks, as the amount field shows it; the
// day is 31 June, for the save to correct; the issuer is the placeholder text. Tests change single
// fields from here.
DadosRecibo::Dados dadosValidos()
{
    DadosRecibo::Dados d;
    d.valor = QStringLiteral("   1.480,25");
    d.recebemos = QStringLiteral("FULANO");
    d.extenso1 = QStringLiteral("UM MIL, QUATROCENTOS E OITENTA REAIS,");
    d.referente = QStringLiteral("ALUGUEL");
    d.cidade = QStringLiteral("CAMPINAS");
    d.emitente = QStringLiteral("EMITENTE ...  CPF / CNPJ.... ");
    d.dia = 31;
    d.mes = 6;
    d.ano = 2026;
    return d;
}

} // namespace

class TstDadosRecibo : public QObject
{
    Q_OBJECT

private slots:
    void proposta_data();
    void proposta();
    void cidadeDoUltimoRecibo();
    void saidaDoValor_data();
    void saidaDoValor();
    void verificacoesEmOrdem_data();
    void verificacoesEmOrdem();
    void diaCorrigido_data();
    void diaCorrigido();
    void numerosCompartilhadosComOCadastro();
    void gravacaoRecusada();
};

// With the realised basis the value is valrea, 1.480,25; with the planned basis it is valpre,
// 1.500,00. Both come right-aligned to 14 characters. A non-empty header becomes the payer in
// upper case ("Minha Empresa" gives "MINHA EMPRESA"), and an empty header gives the entry's
// description in upper case. City and issuer are the language's placeholders, since no receipt is
// stored.
void TstDadosRecibo::proposta_data()
{
    QTest::addColumn<bool>("previsto");
    QTest::addColumn<QString>("cabecalho");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("recebemos");
    QTest::addColumn<QString>("cidade");
    QTest::addColumn<QString>("emitente");
    QTest::newRow("realised, header") << false << "Minha Empresa" << "P" << "      1.480,25" << "MINHA EMPRESA"
                                      << "CIDADE" << "EMITENTE ...  CPF / CNPJ.... ";
    QTest::newRow("planned, no header: the description") << true << "" << "P" << "      1.500,00"
                                                          << "ALUGUEL DE MAIO" << "CIDADE"
                                                          << "EMITENTE ...  CPF / CNPJ.... ";
    QTest::newRow("I placeholders upper case") << true << "" << "I" << "      1.500,00" << "ALUGUEL DE MAIO" << "CITY"
                                               << "NAME OF ISSUER OF THE RECEIPT AND DOCUMENT";
    QTest::newRow("T") << false << "X" << "T" << "      1.480,25" << "X" << "CITTÀ"
                       << "NOME DELL´EMITTENTE DELLA RICEVUTA E DOCUMENTO";
}

void TstDadosRecibo::proposta()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    QFETCH(bool, previsto);
    QFETCH(QString, cabecalho);
    QFETCH(QString, idioma);
    t.consulta.filtroConsultado.porValorPrevisto = previsto;
    // The register is reopened so Propoe reads the current, empty receipt table.
    t.m.dm->cds_ReciboCadastro->close();
    QVERIFY(t.m.dm->cds_ReciboCadastro->open());
    const DadosRecibo::Proposta p =
        DadosRecibo::Propoe(&t.consulta, cabecalho, t.m.dm->cds_ReciboCadastro, QDate(2026, 5, 10), idioma);
    QTEST(p.valor, "valor");
    QTEST(p.recebemos, "recebemos");
    QCOMPARE(p.referente, QStringLiteral("ALUGUEL DE MAIO"));
    QTEST(p.cidade, "cidade");
    QTEST(p.emitente, "emitente");
    QCOMPARE(p.dia, 10);
    QCOMPARE(p.mes, 5);
    // From 10/05/2026 come day 10, month 5, and years from two before to two after, with index 2
    // on 2026.
    QCOMPARE(p.anos, (QStringList{"2024", "2025", "2026", "2027", "2028"}));
    QCOMPARE(p.indiceAno, 2);
    // The entry the listing stands on decides.
    t.consulta.listagem->next();
    // On entry 2, planned 30,00 is 3000 cents and realised 25,00 is 2500.
    QCOMPARE(DadosRecibo::ValorDoLancamento(&t.consulta).cents(), previsto ? 3000 : 2500);
}

// With receipts in SANTOS and then RECIFE, the proposed city is RECIFE, from the later receipt,
// number 2, instead of the placeholder.
void TstDadosRecibo::cidadeDoUltimoRecibo()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    QVERIFY(t.recibo(1, QDate(2026, 1, 1), QStringLiteral("1.00"), QStringLiteral("A"), QStringLiteral("B"),
                     QStringLiteral("SANTOS")));
    QVERIFY(t.recibo(2, QDate(2026, 1, 2), QStringLiteral("1.00"), QStringLiteral("A"), QStringLiteral("B"),
                     QStringLiteral("RECIFE")));
    ClientDataSet *cds = t.m.dm->cds_ReciboCadastro;
    cds->close();
    // Reopened after the inserts so the register holds both rows.
    QVERIFY(cds->open());
    QCOMPARE(DadosRecibo::Propoe(&t.consulta, QString(), cds, QDate(2026, 5, 10), QStringLiteral("P")).cidade,
             QStringLiteral("RECIFE"));
}

void TstDadosRecibo::saidaDoValor_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("vazio");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("extenso1");
    QTest::addColumn<QString>("extenso2");
    QTest::newRow("empty") << "P" << "   " << true << "" << "" << "";
    QTest::newRow("P small") << "P" << "10" << false << "      10,00" << "DEZ REAIS." << "";
    QTest::newRow("P points removed and regrouped") << "P" << "1.2345,6" << false << "  12.345,60"
        << "DOZE MIL, TREZENTOS E QUARENTA E CINCO REAIS, E SESSENTA CENTAVOS." << "";
    QTest::newRow("P long words split at 67") << "P" << "777777,77" << false << " 777.777,77"
        << QStringLiteral("SETECENTOS E SETENTA E SETE MIL, SETECENTOS E SETENTA E SETE REAIS, E SETENTA E SETE CENTAVOS.").left(67)
        << QStringLiteral("SETECENTOS E SETENTA E SETE MIL, SETECENTOS E SETENTA E SETE REAIS, E SETENTA E SETE CENTAVOS.").mid(67);
    QTest::newRow("P above 999.999,99: no words") << "P" << "1000000" << false << "1.000.000,00" << "" << "";
    QTest::newRow("I: the user types the words") << "I" << "1234,5" << false << "    1234,50" << "" << "";
}

void TstDadosRecibo::saidaDoValor()
{
    QFETCH(QString, idioma);
    QFETCH(QString, texto);
    const DadosRecibo::SaidaValor s = DadosRecibo::SaiValor(texto, idioma);
    QTEST(s.vazio, "vazio");
    QTEST(s.valor, "valor");
    // The words are produced only in P and only for a value that is not empty.
    QCOMPARE(s.temExtenso, idioma == QLatin1String("P") && !s.vazio);
    QTEST(s.extenso1, "extenso1");
    QTEST(s.extenso2, "extenso2");
}

// Each row empties some fields and names the first check expected to fail. The order is value
// (zero, or points only), words, payer, purpose, city, so when several fields are empty the
// earliest one wins. Blank-only words fail, but blank-only payer, purpose and city pass, and the
// issuer is never checked.
void TstDadosRecibo::verificacoesEmOrdem_data()
{
    QTest::addColumn<QStringList>("vazios");
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("mensagemI");
    QTest::newRow("all valid") << QStringList{} << int(Campo::Nenhum) << "";
    QTest::newRow("amount 0 before everything") << QStringList{"valor0", "extenso", "recebemos", "referente", "cidade"}
                                                << int(Campo::Valor) << "Invalid Receipt Amount";
    QTest::newRow("amount of points only") << QStringList{"valorPontos"} << int(Campo::Valor) << "Invalid Receipt Amount";
    QTest::newRow("words before payer") << QStringList{"extenso", "recebemos"} << int(Campo::Extenso1)
                                        << "Fill ´The Amount of´";
    QTest::newRow("words of blanks") << QStringList{"extensoBrancos"} << int(Campo::Extenso1) << "Fill ´The Amount of´";
    QTest::newRow("payer before purpose") << QStringList{"recebemos", "referente", "cidade"} << int(Campo::Recebemos)
                                          << "Fill ´Received from´";
    QTest::newRow("purpose before city") << QStringList{"referente", "cidade"} << int(Campo::Referente)
                                         << "Fill ´For Payment of´";
    QTest::newRow("city") << QStringList{"cidade"} << int(Campo::Cidade) << "Fill ´City´";
    QTest::newRow("blanks pass, issuer not checked") << QStringList{"brancos", "emitente"} << int(Campo::Nenhum) << "";
}

void TstDadosRecibo::verificacoesEmOrdem()
{
    QFETCH(QStringList, vazios);
    DadosRecibo::Dados d = dadosValidos();
    if (vazios.contains(QLatin1String("valor0")))
        d.valor = QStringLiteral("0,00");
    if (vazios.contains(QLatin1String("valorPontos")))
        d.valor = QStringLiteral(" ...");
    if (vazios.contains(QLatin1String("extenso")))
        d.extenso1.clear();
    if (vazios.contains(QLatin1String("extensoBrancos")))
        d.extenso1 = d.extenso2 = QStringLiteral("    ");
    if (vazios.contains(QLatin1String("recebemos")))
        d.recebemos.clear();
    if (vazios.contains(QLatin1String("referente")))
        d.referente.clear();
    if (vazios.contains(QLatin1String("cidade")))
        d.cidade.clear();
    if (vazios.contains(QLatin1String("emitente")))
        d.emitente.clear();
    if (vazios.contains(QLatin1String("brancos")))
        d.recebemos = d.referente = d.cidade = QStringLiteral("  ");
    const DadosRecibo::Verificacao v = DadosRecibo::Verifica(d, QStringLiteral("I"));
    QTEST(int(v.campo), "campo");
    QTEST(v.mensagem, "mensagemI");
    // The Portuguese texts of the same checks.
    if (v.campo == Campo::Extenso1)
        QCOMPARE(DadosRecibo::Verifica(d, QStringLiteral("P")).mensagem, QStringLiteral("Preencher o Campo ´a importância de"));
}

// A day past the month's end falls to its last day: 30 for April, June, September and November.
// For February it is 28 or 29 by the Gregorian leap rule, so 2100 is not leap and 2000 is. A day
// inside the month stays as it is.
void TstDadosRecibo::diaCorrigido_data()
{
    QTest::addColumn<int>("dia");
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("ano");
    QTest::addColumn<int>("corrigido");
    QTest::newRow("31 June") << 31 << 6 << 2026 << 30;
    QTest::newRow("15 June") << 15 << 6 << 2026 << 15;
    QTest::newRow("31 April") << 31 << 4 << 2026 << 30;
    QTest::newRow("31 September") << 31 << 9 << 2026 << 30;
    QTest::newRow("31 November") << 31 << 11 << 2026 << 30;
    QTest::newRow("30 November") << 30 << 11 << 2026 << 30;
    QTest::newRow("31 July") << 31 << 7 << 2026 << 31;
    QTest::newRow("31 December") << 31 << 12 << 2026 << 31;
    QTest::newRow("30 February 2015") << 30 << 2 << 2015 << 28;
    QTest::newRow("30 February 2016") << 30 << 2 << 2016 << 29;
    QTest::newRow("29 February 2015") << 29 << 2 << 2015 << 28;
    QTest::newRow("31 February 2024") << 31 << 2 << 2024 << 29;
    QTest::newRow("29 February 2100: not leap") << 29 << 2 << 2100 << 28;
    QTest::newRow("29 February 2000: leap") << 29 << 2 << 2000 << 29;
    QTest::newRow("28 February 2015") << 28 << 2 << 2015 << 28;
}

void TstDadosRecibo::diaCorrigido()
{
    QFETCH(int, dia);
    QFETCH(int, mes);
    QFETCH(int, ano);
    QFETCH(int, corrigido);
    QCOMPARE(DadosRecibo::DiaCorrigido(dia, mes, ano), corrigido);
    // The corrected day must also make a valid date, apart from matching the expected number.
    QVERIFY(QDate(ano, mes, corrigido).isValid());
}

// With the counter at 41, the quick receipt saves 42 and then 43, leaving the counter at 43 and
// the register on the new row. The register's own save then takes 44, so both draw from one
// counter. The first line shows the stored form: 31 June becomes 30/06/2026, the blank-led value
// becomes 1480.25, the payer is upper-cased, the observation is empty, the words are in VALEX1,
// VALEX2 is empty and there is no image.
void TstDadosRecibo::numerosCompartilhadosComOCadastro()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    QVERIFY(t.contador(41));
    TdmPrincipal *dm = t.m.dm.get();
    ClientDataSet *cds = dm->cds_ReciboCadastro;
    cds->close();
    QVERIFY(cds->open());
    DadosRecibo::Dados d = dadosValidos();
    d.recebemos = QStringLiteral("fulano minúsculo");
    QCOMPARE(DadosRecibo::Grava(dm, cds, d, QStringLiteral("P")), std::optional<qint64>(42));
    d.dia = 30;
    d.mes = 2;
    d.ano = 2100;
    // 30 February 2100 is stored as 28/02/2100, as the second line shows.
    QCOMPARE(DadosRecibo::Grava(dm, cds, d, QStringLiteral("P")), std::optional<qint64>(43));
    QCOMPARE(t.contadorArmazenado(), 43);
    QCOMPARE(cds->asInteger(QStringLiteral("REC_SEQUEN")), 43);
    // The register's next receipt takes the number after them.
    Recibo::Dados r;
    r.data = QDate(2026, 5, 10);
    r.valor = QStringLiteral("5,00");
    r.recebemos = r.referente = r.cidade = r.emitente = QStringLiteral("X");
    QCOMPARE(Recibo::Grava(dm, cds, Recibo::Modo::Inclui, r, QStringLiteral("P")), std::optional<qint64>(44));
    const QStringList linhas = t.armazenados();
    QCOMPARE(linhas.size(), 3);
    QCOMPARE(linhas[0], QStringLiteral("42|30/06/2026|1480.25|FULANO MINÚSCULO|ALUGUEL|CAMPINAS|"
                                       "EMITENTE ...  CPF / CNPJ.... ||UM MIL, QUATROCENTOS E OITENTA REAIS,||N"));
    QVERIFY(linhas[1].startsWith(QStringLiteral("43|28/02/2100|")));
    // No message reached the user anywhere on this path.
    QVERIFY(t.m.mensagens.isEmpty());
}

void TstDadosRecibo::gravacaoRecusada()
{
    // A receipt already stored under the counter's next number: the row is
    // refused, the user is told, nothing stays pending, and the next try
    // takes the number after (the counter went first).
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    QVERIFY(t.contador(6));
    // Counter at 6 with receipt 7 already stored, so the number the save draws collides.
    QVERIFY(t.recibo(7, QDate(2026, 1, 1), QStringLiteral("1.00"), QStringLiteral("A")));
    TdmPrincipal *dm = t.m.dm.get();
    ClientDataSet *cds = dm->cds_ReciboCadastro;
    cds->close();
    QVERIFY(cds->open());
    QVERIFY(!DadosRecibo::Grava(dm, cds, dadosValidos(), QStringLiteral("P")));
    QCOMPARE(t.m.mensagens.size(), 1);
    // Back in Browse with no pending change, so no half-built row is left to be posted by a later
    // save.
    QCOMPARE(cds->state(), ClientDataSet::State::Browse);
    QCOMPARE(cds->changeCount(), 0);
    QCOMPARE(t.numerosArmazenados(), QList<qint64>{7});
    QCOMPARE(t.contadorArmazenado(), 7);
    QCOMPARE(DadosRecibo::Grava(dm, cds, dadosValidos(), QStringLiteral("P")), std::optional<qint64>(8));
    // A failed check touches nothing.
    DadosRecibo::Dados semCidade = dadosValidos();
    semCidade.cidade.clear();
    QVERIFY(!DadosRecibo::Grava(dm, cds, semCidade, QStringLiteral("P")));
    // The counter is still 8, so the failed check drew no number.
    QCOMPARE(t.contadorArmazenado(), 8);
}

// A QCoreApplication is enough, since these tests create no widget.
QTEST_GUILESS_MAIN(TstDadosRecibo)
#include "tst_dadosrecibo.moc"
