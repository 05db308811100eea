// The receipt register's saves, deletes, duplicates and finds over the data
// module's receipts on a fresh database: the numbers handed out, a store
// refused by a number already taken, the columns' widths kept, the
// multi-row delete in one transaction, and each find with its messages.

#include "reciboteste.h"

#include "platform/clientdataset.h"
#include "receipts/recibo.h"

// Each slot builds its own ReciboTeste and calls cria() first, so no receipt, counter or message
// carries over from one test to the next.
class TstGravacaoRecibo : public QObject
{
    Q_OBJECT

private slots:
    void numeracaoInclusaoDuplicacaoAlteracaoExclusao();
    void numeroJaUsadoRecusaEContinua();
    void novoNoLugarDaOrdem();
    void larguraDasColunasPreservada();
    void extensoPorIdioma();
    void exclusaoDeSelecionados();
    void exclusaoRecusadaVoltaTudo();
    void duplicacaoDeSelecionadosComNotaDe40();
    void duplicacaoPulaOrigemInvalida();
    void pesquisas_data();
    void pesquisas();

private:
    // The dataset is closed and opened again so that it fetches rows the helper stored straight
    // into the database. A failed open only logs the error, and the test then fails at its own
    // checks.
    ClientDataSet *abre(ReciboTeste &t)
    {
        ClientDataSet *c = t.m.dm->cds_ReciboCadastro;
        c->close();
        if (!c->open())
            qWarning("%s", qPrintable(c->lastError()));
        return c;
    }
    // Only the value and the payer vary between calls. The date, purpose, city and issuer are
    // fixed, so every save made with these data passes the same checks. The value is text in the
    // comma-decimal form, and "1234,56" is later stored as 1234.56.
    static Recibo::Dados dados(const QString &valor, const QString &recebemos)
    {
        Recibo::Dados d;
        d.data = ReciboTeste::hoje();
        d.valor = valor;
        d.recebemos = recebemos;
        d.referente = QStringLiteral("ALUGUEL");
        d.cidade = QStringLiteral("CAMPINAS");
        d.emitente = QStringLiteral("JOSE");
        return d;
    }
};

void TstGravacaoRecibo::numeracaoInclusaoDuplicacaoAlteracaoExclusao()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    // With the counter seeded at 57, each include reads it, takes the next number and stores that
    // number back: 57 gives 58, and 58 gives 59.
    QVERIFY(t.contador(57));
    ClientDataSet *c = abre(t);
    TdmPrincipal *dm = t.m.dm.get();

    QCOMPARE(Recibo::Grava(dm, c, Recibo::Modo::Inclui, dados("1234,56", "ANA"), "P"), std::optional<qint64>(58));
    QCOMPARE(t.contadorArmazenado(), 58);
    QCOMPARE(Recibo::Grava(dm, c, Recibo::Modo::Inclui, dados("1", "BIA"), "P"), std::optional<qint64>(59));
    QCOMPARE(t.contadorArmazenado(), 59);
    // An edit keeps its number and the counter.
    QVERIFY(c->locate("REC_SEQUEN", 58));
    // The row located as current is read back into data, and only the payer changes before the
    // save in Altera mode.
    Recibo::Dados d = Recibo::DadosDaLinha(c);
    d.recebemos = QStringLiteral("ANA MARIA");
    QCOMPARE(Recibo::Grava(dm, c, Recibo::Modo::Altera, d, "P"), std::optional<qint64>(58));
    QCOMPARE(t.contadorArmazenado(), 59);
    // A duplicate takes the next number.
    QCOMPARE(Recibo::Duplica(dm, c, {58}, ReciboTeste::hoje(), "P", {}), QList<qint64>{60});
    QCOMPARE(t.contadorArmazenado(), 60);
    // A delete never lowers the counter.
    QVERIFY(c->locate("REC_SEQUEN", 60));
    QVERIFY(Recibo::ExcluiAtual(dm, c));
    QCOMPARE(t.contadorArmazenado(), 60);
    // The next include gets 61, not 60, because the counter stayed at 60 after receipt 60 was
    // deleted.
    QCOMPARE(Recibo::Grava(dm, c, Recibo::Modo::Inclui, dados("2", "CIA"), "P"), std::optional<qint64>(61));
    QCOMPARE(t.numerosArmazenados(), (QList<qint64>{58, 59, 61}));
    const QStringList s = t.armazenados();
    // A stored row is a '|'-joined line. Fields 2 and 3 show the value with a dot decimal and the
    // payer from the later edit.
    QCOMPARE(s.at(0).section('|', 2, 3), QStringLiteral("1234.56|ANA MARIA"));
    QVERIFY(t.m.mensagens.isEmpty());
}

// A receipt included or duplicated stands in its place in the current
// order: read, the newest number first; or by a sort index.
void TstGravacaoRecibo::novoNoLugarDaOrdem()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    for (int n = 1; n <= 3; ++n)
        QVERIFY(t.recibo(n, ReciboTeste::hoje().addDays(-n), QStringLiteral("%1.00").arg(n), QStringLiteral("R%1").arg(n)));
    // Receipt n is dated n days back with value n.00. The counter at 3 makes the first include
    // number 4.
    QVERIFY(t.contador(3));
    ClientDataSet *c = abre(t);
    TdmPrincipal *dm = t.m.dm.get();
    // This reads REC_SEQUEN by position, in the dataset's current order, and it never moves the
    // current record.
    const auto numeros = [c] {
        QList<qint64> r;
        for (int i = 0; i < c->recordCount(); ++i)
            r << c->valueAt(i, c->fieldIndex(QStringLiteral("REC_SEQUEN"))).toLongLong();
        return r;
    };
    QCOMPARE(numeros(), (QList<qint64>{3, 2, 1}));
    QCOMPARE(Recibo::Grava(dm, c, Recibo::Modo::Inclui, dados("5", "NOVO"), "P"), std::optional<qint64>(4));
    QCOMPARE(numeros(), (QList<qint64>{4, 3, 2, 1}));
    // The new receipt is both first in the order and the current row, at zero-based position 0.
    QCOMPARE(c->recNo(), 0);
    QCOMPARE(Recibo::Duplica(dm, c, {2}, ReciboTeste::hoje(), "P", {}), QList<qint64>{5});
    QCOMPARE(numeros(), (QList<qint64>{5, 4, 3, 2, 1}));
    QCOMPARE(c->asInteger(QStringLiteral("REC_SEQUEN")), 5);
    // Sorted by value, ascending: the new one among the others by its value.
    c->addIndex(QStringLiteral("REC_VALOR_ASC"), QStringLiteral("REC_VALOR"));
    QVERIFY(c->setIndexName(QStringLiteral("REC_VALOR_ASC")));
    // With the value index, the values are 1→1.00, 2→2.00, 5 (a copy of 2)→2.00, 6→2.50, 3→3.00
    // and 4→5.00. Receipt 6 sorts fourth, so recNo is 3.
    QCOMPARE(Recibo::Grava(dm, c, Recibo::Modo::Inclui, dados("2,50", "MEIO"), "P"), std::optional<qint64>(6));
    QCOMPARE(numeros(), (QList<qint64>{1, 2, 5, 6, 3, 4}));
    QCOMPARE(c->recNo(), 3);
}

void TstGravacaoRecibo::numeroJaUsadoRecusaEContinua()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    // The counter is at 10 while number 11 is already stored, so the include below tries 11 and is
    // refused.
    QVERIFY(t.contador(10));
    // Another program stored number 11 without advancing the counter.
    QVERIFY(t.recibo(11, ReciboTeste::hoje(), "5.00", "OUTRO"));
    ClientDataSet *c = abre(t);
    TdmPrincipal *dm = t.m.dm.get();
    QCOMPARE(c->recordCount(), 1);

    QCOMPARE(Recibo::Grava(dm, c, Recibo::Modo::Inclui, dados("7,00", "NOVO"), "P"), std::nullopt);
    // Told, the row gone from the dataset, the number spent.
    QCOMPARE(t.m.mensagens.size(), 1);
    QCOMPARE(c->recordCount(), 1);
    QCOMPARE(c->state(), ClientDataSet::State::Browse);
    // The counter moved to 11 even though the save failed, which is why the retry at 134 gets 12
    // and not 11 again.
    QCOMPARE(t.contadorArmazenado(), 11);
    QCOMPARE(t.numerosArmazenados(), QList<qint64>{11});
    // The next save goes on with the next number.
    QCOMPARE(Recibo::Grava(dm, c, Recibo::Modo::Inclui, dados("7,00", "NOVO"), "P"), std::optional<qint64>(12));
    QCOMPARE(t.numerosArmazenados(), (QList<qint64>{11, 12}));
    // The message count is still 1, so a successful include shows no message.
    QCOMPARE(t.m.mensagens.size(), 1);
}

void TstGravacaoRecibo::larguraDasColunasPreservada()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    // longo is 160 characters and nota is 40. The stored row is expected to keep them in full and
    // not cut them short.
    const QString longo = QString(150, QLatin1Char('P')) + QStringLiteral("0123456789");
    const QString nota = QString(39, QLatin1Char('n')) + QStringLiteral("z");
    QVERIFY(t.recibo(1, ReciboTeste::hoje(), "1.00", longo, longo, QString(40, 'C'), longo, nota));
    ClientDataSet *c = abre(t);
    Recibo::Dados d = Recibo::DadosDaLinha(c);
    QCOMPARE(d.recebemos, longo);
    QCOMPARE(d.observacao, nota);
    d.valor = QStringLiteral("2,00");
    // Only the value changes. The wide fields pass through the read and the save untouched, and
    // the checks below look for them whole in the stored row.
    QVERIFY(Recibo::Grava(t.m.dm.get(), c, Recibo::Modo::Altera, d, "P"));
    const QStringList s = t.armazenados().first().split('|');
    QCOMPARE(s.at(3), longo);
    QCOMPARE(s.at(4), longo);
    QCOMPARE(s.at(5), QString(40, 'C'));
    QCOMPARE(s.at(6), longo);
    // The note comes back upper-cased, so saving upper-cases it: 39 'n' and one 'z' are stored as
    // 'N' and 'Z'.
    QCOMPARE(s.at(7), nota.toUpper());
}

void TstGravacaoRecibo::extensoPorIdioma()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    ClientDataSet *c = abre(t);
    TdmPrincipal *dm = t.m.dm.get();
    // A thousands dot and a decimal comma are used together. The Portuguese run turns 1.234,56
    // into words.
    Recibo::Dados d = dados("1.234,56", "ANA");
    d.extenso1 = QStringLiteral("TYPED ONE");
    d.extenso2 = QStringLiteral("TYPED TWO");
    d.observacao = QStringLiteral("ação");
    // Under "P" the typed words are dropped. The words are derived from the value, and the second
    // words field is stored empty.
    QVERIFY(Recibo::Grava(dm, c, Recibo::Modo::Inclui, d, "P"));
    // Under "I" the typed words are kept as given.
    QVERIFY(Recibo::Grava(dm, c, Recibo::Modo::Inclui, d, "I"));
    const QStringList s = t.armazenados();
    // Fields 7 to 9 are the note and the two word fields. The accented note "ação" is stored as
    // "AÇÃO".
    QCOMPARE(s.at(0).section('|', 7, 9),
             QStringLiteral("AÇÃO|Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos.|"));
    QCOMPARE(s.at(1).section('|', 7, 9), QStringLiteral("AÇÃO|TYPED ONE|TYPED TWO"));
}

void TstGravacaoRecibo::exclusaoDeSelecionados()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    for (int i = 1; i <= 5; ++i)
        QVERIFY(t.recibo(i, ReciboTeste::hoje(), "1.00", QStringLiteral("R%1").arg(i)));
    ClientDataSet *c = abre(t);
    // Receipts 4, 2 and 1 are deleted. The numbers are not in order, and the result depends only
    // on which ones are chosen.
    QVERIFY(Recibo::ExcluiRecibos(t.m.dm.get(), c, {4, 2, 1}));
    QCOMPARE(t.numerosArmazenados(), (QList<qint64>{3, 5}));
    QCOMPARE(c->recordCount(), 2);
    // No marker was ever stored on the rows kept.
    QVERIFY(!t.armazenados().join('\n').contains(QLatin1String("EXCLUIRRRR")));
    QVERIFY(t.m.mensagens.isEmpty());
}

void TstGravacaoRecibo::exclusaoRecusadaVoltaTudo()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    for (int i = 1; i <= 4; ++i)
        QVERIFY(t.recibo(i, ReciboTeste::hoje(), "1.00", QStringLiteral("R%1").arg(i)));
    ClientDataSet *c = abre(t);
    // Another program deletes receipt 3 meanwhile: the batch is refused whole.
    QVERIFY(t.m.executa(QStringLiteral("delete from RECIBO where REC_SEQUEN = 3")));
    // Receipt 3 is already gone, so deleting {1, 2, 3} fails. One message is shown, and rows 1 and
    // 2 are still stored afterwards.
    QVERIFY(!Recibo::ExcluiRecibos(t.m.dm.get(), c, {1, 2, 3}));
    QCOMPARE(t.m.mensagens.size(), 1);
    QCOMPARE(t.numerosArmazenados(), (QList<qint64>{1, 2, 4}));
    // The dataset ends with three rows, the same three that are still stored.
    QCOMPARE(c->recordCount(), 3);
}

void TstGravacaoRecibo::duplicacaoDeSelecionadosComNotaDe40()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.contador(3));
    const QString nota = QString(40, QLatin1Char('N'));
    const QDate futuro = ReciboTeste::hoje().addDays(20);
    // Source 1 lies 30 days back and has an image. Source 2 lies 20 days ahead and carries its own
    // words.
    QVERIFY(t.recibo(1, ReciboTeste::hoje().addDays(-30), "1.50", "PASSADO", "A", "B", "C", nota, "img"));
    QVERIFY(t.recibo(2, futuro, "2.50", "FUTURO", "A", "B", "C", nota, QByteArray(), "TWO AND", "FIFTY"));
    QVERIFY(t.recibo(3, ReciboTeste::hoje(), "3.50", "FICA"));
    ClientDataSet *c = abre(t);
    // Numbers are handed out in list order: source 2 gets 4 and source 1 gets 5. The counter goes
    // from 3 to 5.
    QCOMPARE(Recibo::Duplica(t.m.dm.get(), c, {2, 1}, ReciboTeste::hoje(), "I", {}), (QList<qint64>{4, 5}));
    const QStringList s = t.armazenados();
    QCOMPARE(s.size(), 5);
    // The sources keep their notes; the copies carry them, no images, the
    // later of today and the source's date, the source's words (English).
    QCOMPARE(s.at(0).section('|', 7, 7), nota);
    // The copy of 2 keeps its date, today plus 20, which gives 30/05/2026. The copy of 1, whose
    // date is in the past, gets today, which is 10/05/2026.
    QCOMPARE(s.at(3), QStringLiteral("4|30/05/2026|2.50|FUTURO|A|B|C|") + nota + QStringLiteral("|TWO AND|FIFTY|N"));
    QCOMPARE(s.at(4), QStringLiteral("5|10/05/2026|1.50|PASSADO|A|B|C|") + nota + QStringLiteral("|||N"));
    QCOMPARE(t.contadorArmazenado(), 5);
    QVERIFY(t.m.mensagens.isEmpty());
}

void TstGravacaoRecibo::duplicacaoPulaOrigemInvalida()
{
    ReciboTeste t;
    QVERIFY(t.cria());
    // The QString() argument leaves receipt 1 with an empty issuer. Duplica reports the empty
    // field through the callback and skips that source.
    QVERIFY(t.recibo(1, ReciboTeste::hoje(), "1.00", "SEM EMITENTE", "A", "B", QString()));
    QVERIFY(t.recibo(2, ReciboTeste::hoje(), "2.00", "COM EMITENTE"));
    QVERIFY(t.contador(2));
    ClientDataSet *c = abre(t);
    QStringList avisos;
    const QList<qint64> feitos = Recibo::Duplica(t.m.dm.get(), c, {1, 2}, ReciboTeste::hoje(), "P",
                                                 [&avisos](const QString &m) { avisos << m; });
    // Only receipt 2 is copied, and it gets number 3 from the counter at 2. The skipped source
    // uses up no number.
    QCOMPARE(feitos, QList<qint64>{3});
    QCOMPARE(avisos, QStringList{"Preencher o Campo Emitente"});
    QCOMPARE(t.armazenados().last().section('|', 3, 3), QStringLiteral("COM EMITENTE"));
}

// Each find kind over five receipts in the fetched order (newest first):
// the messages in order, the answers given, the receipt left current.
void TstGravacaoRecibo::pesquisas_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QList<bool>>("respostas");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<int>("atual");
    QTest::addColumn<QString>("idioma");

    using T = Recibo::TipoPesquisa;
    // The "?" in front of the prompt is added by the continua callback in pesquisas. The expected
    // prompts therefore show which messages were asked as questions and which were only told.
    const QString c = QStringLiteral("?Continua a Pesquisa ?");
    const QString fim = QStringLiteral("Fim da Pesquisa");
    QTest::newRow("number found") << int(T::Numero) << "3" << QList<bool>{} << QStringList{} << 3 << "P";
    // An empty number is refused before any search, and receipt 5, the first row, stays current.
    QTest::newRow("number empty") << int(T::Numero) << "" << QList<bool>{} << QStringList{"Número Inválido"} << 5 << "P";
    QTest::newRow("number missing, Italian") << int(T::Numero) << "9" << QList<bool>{}
        << QStringList{"Numero Non Trovato"} << 5 << "T";
    // 4294967299 is 2^32 + 3. The row expects "not found" with receipt 5 still current, not a
    // match on receipt 3.
    QTest::newRow("number beyond 32 bits") << int(T::Numero) << "4294967299" << QList<bool>{}
        << QStringList{"Número Não Encontrado"} << 5 << "P";
    // Receipts 1 and 4 share the date 2026-05-01. In the order 5,4,3,2,1, receipt 4 is the first
    // match, and answering no leaves it current.
    QTest::newRow("date: no at the first") << int(T::Data) << "2026-05-01" << QList<bool>{false}
        << QStringList{c} << 4 << "P";
    QTest::newRow("date: yes to the end") << int(T::Data) << "2026-05-01" << QList<bool>{true, true}
        << QStringList{c, c, fim} << 1 << "P";
    QTest::newRow("date missing") << int(T::Data) << "2020-01-01" << QList<bool>{}
        << QStringList{"Data Não Encontrada"} << 5 << "P";
    // Receipts 5 (20.00), 2 (99999999.99) and 1 (10.00) fall inside the range. Receipt 3
    // (100000000.01) is one cent over. The search stops at 2, after yes at 5 and no at 2, so the
    // current row counts as a match.
    QTest::newRow("value range in cents") << int(T::Valor) << "10,00|100.000.000,00" << QList<bool>{true, false}
        << QStringList{c, c} << 2 << "P";
    QTest::newRow("value exact") << int(T::Valor) << "10,00|10,00" << QList<bool>{true}
        << QStringList{c, fim} << 1 << "P";
    // When the initial value is above the final one, no receipt is asked about. The end message
    // comes and the last row, receipt 1, is left current.
    QTest::newRow("value none") << int(T::Valor) << "10,00|5,00" << QList<bool>{} << QStringList{fim} << 1 << "P";
    // The surrounding spaces are dropped. Receipt 2 (MARIA) and then receipt 1 (ANA MARIA) match,
    // and the two yes answers run the search to its end.
    QTest::newRow("payer substring") << int(T::Recebemos) << " MARIA " << QList<bool>{true, true}
        << QStringList{c, c, fim} << 1 << "P";
    QTest::newRow("payer empty") << int(T::Recebemos) << " " << QList<bool>{}
        << QStringList{"´Recebemos de´\rInválido"} << 5 << "P";
    QTest::newRow("purpose empty: end, no pass") << int(T::Referente) << "" << QList<bool>{} << QStringList{fim} << 5 << "P";
    // Lower-case "luz" does not find "LUZ". Going through every row and finding nothing leaves the
    // last row current.
    QTest::newRow("purpose is exact case") << int(T::Referente) << "luz" << QList<bool>{} << QStringList{fim} << 1 << "P";
    QTest::newRow("city empty, English") << int(T::Cidade) << "" << QList<bool>{} << QStringList{"Invalid City"} << 5 << "I";
    // This English prompt ends with a space, but the one for the issuer search does not. Each row
    // expects its own exact text.
    QTest::newRow("city") << int(T::Cidade) << "SANTOS" << QList<bool>{false} << QStringList{"?Continue to Search ? "}
        << 4 << "I";
    QTest::newRow("issuer empty, French") << int(T::Emitente) << "" << QList<bool>{}
        << QStringList{"´Nom de l´Émetteur´\rNon Valide"} << 5 << "F";
    QTest::newRow("issuer, English question") << int(T::Emitente) << "ZE" << QList<bool>{false}
        << QStringList{"?Continue to Search ?"} << 3 << "I";
}

void TstGravacaoRecibo::pesquisas()
{
    QFETCH(int, tipo);
    QFETCH(QString, entrada);
    QFETCH(QList<bool>, respostas);
    QFETCH(QStringList, mensagens);
    QFETCH(int, atual);
    QFETCH(QString, idioma);
    ReciboTeste t;
    QVERIFY(t.cria());
    const QDate d1(2026, 5, 1);
    QVERIFY(t.recibo(1, d1, "10.00", "ANA MARIA", "LUZ", "CAMPINAS", "JOSE"));
    QVERIFY(t.recibo(2, d1.addDays(1), "99999999.99", "MARIA", "AGUA", "SANTOS", "ZECA"));
    QVERIFY(t.recibo(3, d1.addDays(2), "100000000.01", "PEDRO", "GAS", "SANTOS", "ZE"));
    QVERIFY(t.recibo(4, d1, "5.00", "PAULO", "TEL", "SANTOS", "JOSE"));
    QVERIFY(t.recibo(5, d1.addDays(3), "20.00", "JOAO", "NET", "RIO", "JOSE"));
    ClientDataSet *c = abre(t);
    // The search starts from the first row in the fetched order, which is receipt 5.
    c->first();

    Recibo::Pesquisa p;
    p.tipo = Recibo::TipoPesquisa(tipo);
    switch (p.tipo) {
    case Recibo::TipoPesquisa::Numero: p.numero = entrada; break;
    case Recibo::TipoPesquisa::Data: p.data = QDate::fromString(entrada, Qt::ISODate); break;
    case Recibo::TipoPesquisa::Valor: {
        QString a = entrada.section('|', 0, 0), b = entrada.section('|', 1, 1);
        // The range texts are adjusted as a pair before they are parsed into values.
        Recibo::AjustaFaixaValor(a, b);
        p.valorInicial = Recibo::ValorDoTexto(a);
        p.valorFinal = Recibo::ValorDoTexto(b);
        break;
    }
    default: p.texto = entrada; break;
    }
    QStringList ditas;
    QList<bool> fila = respostas;
    // This becomes false if the dataset's controls are disabled when any message is shown, whether
    // it is a notice or a question.
    bool quietoNaPergunta = true;
    Recibo::Dialogo dialogo;
    dialogo.informa = [&](const QString &m) {
        ditas << m;
        quietoNaPergunta = quietoNaPergunta && !c->controlsDisabled();
    };
    dialogo.continua = [&](const QString &m) {
        ditas << QStringLiteral("?") + m;
        // The grid shows the match while the question is open.
        quietoNaPergunta = quietoNaPergunta && !c->controlsDisabled();
        // Once the queued answers are used up, any further question is answered no.
        return fila.isEmpty() ? false : fila.takeFirst();
    };
    Recibo::ExecutaPesquisa(c, p, idioma, dialogo);
    QCOMPARE(ditas, mensagens);
    QVERIFY(quietoNaPergunta);
    // The controls must be enabled again once the search returns, whatever way it ended.
    QVERIFY(!c->controlsDisabled());
    QCOMPARE(c->asInteger("REC_SEQUEN"), qint64(atual));
}

QTEST_GUILESS_MAIN(TstGravacaoRecibo)
#include "tst_gravacaorecibo.moc"
