// The frame of the period query's printed forms without a report: the
// second title line, the range captions with their placement rules, the
// word lists, where the words apply, and the texts of the sheets' heading
// block and totals line.

#include "consultateste.h"

#include "reports/planilhasperiodo.h"
#include "reports/quadrorelatorio.h"

#include <QTest>

using namespace RelatorioPeriodoTexts;

namespace {

// Options written as letters: S com saldo, E effective date, P planned,
// C credits only, D debits only, B posted only, N not posted only,
// a previous balance counts not posted (else not), t current balance counts
// not posted (else not).
ConsultaAtual::Filtro opcoes(const QString &o)
{
    // Several letters switch an option off rather than on: E, D, C, N and B. For example, "SCB"
    // keeps the previous balance, lists credits only and lists posted rows only.
    ConsultaAtual::Filtro f = ConsultaTeste::filtro();
    f.comSaldoAnterior = o.contains(QLatin1Char('S'));
    f.porDataMovimento = !o.contains(QLatin1Char('E'));
    f.porValorPrevisto = o.contains(QLatin1Char('P'));
    f.credito = !o.contains(QLatin1Char('D'));
    f.debito = !o.contains(QLatin1Char('C'));
    f.baixados = !o.contains(QLatin1Char('N'));
    f.naoBaixados = !o.contains(QLatin1Char('B'));
    f.naoBaixadosNoSaldoAnterior = o.contains(QLatin1Char('a'));
    f.naoBaixadosNoSaldoAtual = o.contains(QLatin1Char('t'));
    return f;
}

// Ranges are written "initial-final". "5-5" is a single code, "-" leaves both ends empty, and "4-"
// sets only the start. QStringList::value fills a missing part with an empty string. The names LUZ
// and ALUGUEL appear when a single code is shown.
ContextoImpressao contexto(const QString &sub, const QString &cat, const QString &idioma = QStringLiteral("P"))
{
    ContextoImpressao c;
    c.idioma = idioma;
    c.filtro = ConsultaTeste::filtro();
    const QStringList s = sub.split(QLatin1Char('-'));
    const QStringList k = cat.split(QLatin1Char('-'));
    c.filtro.subCategoriaInicial = s.value(0);
    c.filtro.subCategoriaFinal = s.value(1);
    c.filtro.categoriaInicial = k.value(0);
    c.filtro.categoriaFinal = k.value(1);
    c.nomeSubCategoria = QStringLiteral("LUZ");
    c.nomeCategoria = QStringLiteral("ALUGUEL");
    return c;
}

} // namespace

class TstQuadroRelatorio : public QObject
{
    Q_OBJECT

private slots:
    void tituloFiltros_data();
    void tituloFiltros();
    void faixas_data();
    void faixas();
    void conta();
    void palavras_data();
    void palavras();
    void ondePalavras_data();
    void ondePalavras();
    void linhasPlanilha();
    void totaisPlanilha_data();
    void totaisPlanilha();
    void constantes();
};

void TstQuadroRelatorio::tituloFiltros_data()
{
    QTest::addColumn<QString>("opcoes");
    QTest::addColumn<QString>("idioma");
    // The form index picks the text table used in tituloFiltros: listing, comparison or sheet.
    QTest::addColumn<int>("forma"); // 0 listing, 1 comparison, 2 sheets
    QTest::addColumn<QString>("esperado");
    QTest::newRow("tudo") << "Sat" << "P" << 0 << "Com Saldo Anterior - Data Movimento - Valor Realizado";
    QTest::newRow("sem saldo") << "EPat" << "P" << 0 << "Sem Saldo Anterior - Data Efetivação - Valor Previsto";
    QTest::newRow("creditos baixados") << "SCB" << "P" << 0
                                       << "Com Saldo Anterior - Data Movimento - Valor Realizado - Créditos - Baixados";
    // The "Não Considera" clauses appear here because not-posted rows are listed. "SCB" lists
    // posted rows only and shows neither clause.
    QTest::newRow("nao baixados, nada considerado")
        << "SDN" << "P" << 0
        << "Com Saldo Anterior - Data Movimento - Valor Realizado - Débitos - Não Baixados - Não Considera Não "
           "Baixados No Saldo Anterior - Não Considera Não Baixados No Saldo Atual";
    // Without a previous balance, only the previous-balance clause is dropped. The current-balance
    // clause stays.
    QTest::newRow("sem saldo: passo 6 fica") << "N" << "P" << 0
                                             << "Sem Saldo Anterior - Data Movimento - Valor Realizado - Não Baixados"
                                                " - Não Considera Não Baixados No Saldo Atual";
    QTest::newRow("ambos considerados") << "Sat" << "I" << 0
                                        << "With Previous Balance - Transaction Date - Realized Amount";
    QTest::newRow("ingles comparativo") << "SBat" << "I" << 1
                                        << "With Previous Balance - Transaction Date - Realized Amount - Paid / Received";
    QTest::newRow("frances comparativo") << "at" << "F" << 1
                                         << "Aucun Solde Précédent - Date Transaction - Valeur Réalisée";
    QTest::newRow("italiano comparativo") << "Sat" << "T" << 1
                                          << "Saldo Precedente - Date l´Operazione - Valore Realizzato";
    // The listing and comparison texts differ in French ("Date de Transaction" against "Date
    // Transaction"). The sheet and comparison texts differ in English in the spacing of
    // "Paid/Received".
    QTest::newRow("frances listagem") << "at" << "F" << 0
                                      << "Aucun Solde Précédent - Date de Transaction - Valeur Réalisée";
    QTest::newRow("frances planilha") << "at" << "F" << 2 << "Aucun Solde Précédent - Date Transaction - Valeur Réalisée";
    QTest::newRow("ingles planilha") << "SBat" << "I" << 2
                                     << "With Previous Balance - Transaction Date - Realized Amount - Paid/Received";
}

void TstQuadroRelatorio::tituloFiltros()
{
    QFETCH(QString, opcoes);
    QFETCH(QString, idioma);
    QFETCH(int, forma);
    QFETCH(QString, esperado);
    const TextosTituloFiltros *textos[] = {&TituloFiltrosListagem, &TituloFiltrosComparativo, &TituloFiltrosPlanilha};
    QCOMPARE(TextoTituloFiltros(::opcoes(opcoes), idioma, *textos[forma]), esperado);
}

// Under the listing's rule, each caption's left edge is an anchor minus its length times a
// character width. Subcategory ranges anchor at 836 and other subcategory captions at 786.
// Category captions anchor at 1036. Ranges use width 6, single codes use width 7, and an
// all-categories text uses larguraAposSub. For example, "Subcategoria 1 à 9" has 18 characters, so
// 836 - 18*6 = 728.
void TstQuadroRelatorio::faixas_data()
{
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("cat");
    QTest::addColumn<QString>("textoSub");
    QTest::addColumn<int>("esquerdaSub");
    QTest::addColumn<QString>("textoCat");
    QTest::addColumn<int>("esquerdaCat");
    QTest::addColumn<int>("larguraAposSub");
    const QString listagem = QStringLiteral("TfrmRelMovimentoConsultaPeriodo");
    // A single subcategory: width 7 for it and for the category after it.
    QTest::newRow("sub unica, categorias todas")
        << listagem << "P" << "5-5" << "-" << "Subcategoria 5 LUZ" << 786 - 18 * 7 << "Todas as Categorias" << 903 << 7;
    // "Categoria 2 à 4" has 15 characters: 1036 - 15*6 = 946.
    QTest::newRow("faixas") << listagem << "P" << "1-9" << "2-4" << "Subcategoria 1 à 9" << 728 << "Categoria 2 à 4"
                            << 946 << 6;
    QTest::newRow("todas as subcategorias") << listagem << "P" << "4-" << "7-7" << "Todas as Subcategorias"
                                            << 786 - 22 * 6 << "Categoria 7 ALUGUEL" << 1036 - 19 * 7 << 6;
    QTest::newRow("categoria final zero") << listagem << "P" << "1-9" << "0-0" << "Subcategoria 1 à 9" << 836 - 18 * 6
                                          << "Categoria 0 ALUGUEL" << 1036 - 19 * 7 << 6;
    QTest::newRow("ingles: cinco brancos") << listagem << "I" << "-" << "-" << "     All Subcategories" << 786 - 22 * 6
                                           << "All Categories" << 1036 - 14 * 6 << 6;
    QTest::newRow("comparativo frances") << "Tfrm_RelMovimentoPrevistoRealizado" << "F" << "1-9" << "5-5"
                                         << "Sous-catégories 1 à 9" << 786 - 21 * 6 << "Catégoríe 5 ALUGUEL"
                                         << 1036 - 19 * 7 << 6;
    // Rule C: ranges at the edge, single codes right-aligned, all-texts at design.
    QTest::newRow("regra C") << "TfrmResumoNaConsulta123" << "P" << "1-9" << "5-5" << "Subcategoria 1 à 9" << 550
                             << "Categoria 5 ALUGUEL" << 700 - 19 * 5 << 5;
    QTest::newRow("regra C, todas") << "TfrmResumoNaConsulta123" << "P" << "-" << "-" << "Todas as Subcategorias" << 469
                                    << "Todas as Categorias" << 609 << 5;
    // Rule B: only single codes move.
    QTest::newRow("regra B") << "TfrmRelResumoNaConsulta16" << "P" << "5-5" << "1-9" << "Subcategoria 5 LUZ"
                             << 786 - 18 * 7 << "Categoria 1 à 9" << 609 << 7;
}

void TstQuadroRelatorio::faixas()
{
    QFETCH(QString, forma);
    QFETCH(QString, idioma);
    QFETCH(QString, sub);
    QFETCH(QString, cat);
    const ContextoImpressao c = contexto(sub, cat, idioma);
    const ConstantesQuadro &k = ConstantesDaForma(forma.toLatin1().constData());
    QCOMPARE(QLatin1String(k.forma), forma);
    // Forms whose name starts with Tfrm_Rel take the comparison captions; every other form takes
    // the listing captions.
    const TextosFaixas &t = forma.startsWith(QLatin1String("Tfrm_Rel")) ? FaixasComparativo : FaixasListagem;
    // 469 and 609 are the design lefts. Rows under rules B and C expect them back for captions
    // that stay in place.
    const FaixasPosicionadas f = PosicionaFaixas(c, k, t, 469, 609);
    QTEST(f.subCategoria, "textoSub");
    QTEST(int(f.esquerdaSubCategoria), "esquerdaSub");
    QTEST(f.categoria, "textoCat");
    QTEST(int(f.esquerdaCategoria), "esquerdaCat");
    QTEST(f.larguraAposSubCategoria, "larguraAposSub");
}

void TstQuadroRelatorio::conta()
{
    ContextoImpressao c = contexto(QStringLiteral("-"), QStringLiteral("-"));
    // The default filter's accounts run from 3 to 8. Setting the final account to 3 makes a single
    // account: word, code, two blanks, then the name.
    QCOMPARE(TextoFaixaConta(c, FaixasListagem), QStringLiteral("Conta 3 à 8"));
    c.filtro.contaFinal = QStringLiteral("3");
    c.nomeConta = QStringLiteral("BANCO");
    QCOMPARE(TextoFaixaConta(c, FaixasListagem), QStringLiteral("Conta 3  BANCO"));
    // An account the register lacks: the word, the code and the blanks.
    c.nomeConta.clear();
    c.idioma = QStringLiteral("I");
    QCOMPARE(TextoFaixaConta(c, FaixasListagem), QStringLiteral("Account 3  "));
}

void TstQuadroRelatorio::palavras_data()
{
    QTest::addColumn<QStringList>("palavras");
    QTest::addColumn<QString>("relatorio");
    QTest::addColumn<QString>("planilha");
    // TextoListaPalavras returns an empty text when every slot is blank or only spaces.
    // TextoListaPalavrasSempre keeps the label and blanks.
    QTest::newRow("lacunas") << QStringList{"a", "", " b ", ""} << "Contendo a  b " << "Contendo a  b ";
    QTest::newRow("vazias") << QStringList{"", " ", "", ""} << "" << "Contendo    ";
    QTest::newRow("quatro") << QStringList{"W", "X", "Y", "Z"} << "Contendo W X Y Z" << "Contendo W X Y Z";
}

void TstQuadroRelatorio::palavras()
{
    QFETCH(QStringList, palavras);
    QTEST(TextoListaPalavras(palavras, Contendo, QStringLiteral("P")), "relatorio");
    QTEST(TextoListaPalavrasSempre(palavras, Contendo, QStringLiteral("P")), "planilha");
}

void TstQuadroRelatorio::ondePalavras_data()
{
    QTest::addColumn<bool>("anterior");
    QTest::addColumn<bool>("atual");
    QTest::addColumn<QString>("listagem");
    QTest::addColumn<QString>("comparativo");
    // A text appears only when the words skip one of the periods. Words applied to the current
    // period alone name it; every other split names the previous balance. The comparison text is
    // expected exactly as written.
    QTest::newRow("ambos") << true << true << "" << "";
    QTest::newRow("so atual") << false << true << "Filtro Período Atual" << "Filtro Perído Atual";
    QTest::newRow("so anterior") << true << false << "Filtro Saldo Anterior" << "Filtro Saldo Anterior";
    QTest::newRow("nenhum") << false << false << "Filtro Saldo Anterior" << "Filtro Saldo Anterior";
}

void TstQuadroRelatorio::ondePalavras()
{
    QFETCH(bool, anterior);
    QFETCH(bool, atual);
    ConsultaAtual::Filtro f = ConsultaTeste::filtro();
    f.palavrasNoPeriodoAnterior = anterior;
    f.palavrasNoPeriodoAtual = atual;
    QTEST(TextoOndePalavras(f, QStringLiteral("P"), FaixasListagem), "listagem");
    QTEST(TextoOndePalavras(f, QStringLiteral("P"), FaixasComparativo), "comparativo");
}

void TstQuadroRelatorio::linhasPlanilha()
{
    const QString oitenta(80, QLatin1Char(' '));
    ContextoImpressao c = contexto(QStringLiteral("5-5"), QStringLiteral("-"), QStringLiteral("I"));
    QCOMPARE(LinhaFaixasPlanilha(c), QStringLiteral("Account 3 to 8") + oitenta + QStringLiteral("Subcategory 5 LUZ")
                                         + oitenta + QStringLiteral("All Categories"));
    c.filtro.palavrasNoPeriodoAnterior = false;
    c.idioma = QStringLiteral("T");
    c.filtro.subCategoriaFinal.clear();
    // Clearing the final subcategory while the start stays 5 gives the all-subcategories text, as
    // the "4-" range does. Words left out of the previous period add a fourth piece, also
    // separated by 80 blanks.
    QCOMPARE(LinhaFaixasPlanilha(c), QStringLiteral("Conto 3 a 8") + oitenta + QStringLiteral("Filtro Periodo Corrente")
                                         + oitenta + QStringLiteral("Tutte le Sottocategorie") + oitenta
                                         + QStringLiteral("Tutte le Categorie"));
    ConsultaAtual::Filtro f = ConsultaTeste::filtro();
    f.ou = QStringList{QStringLiteral("LUZ")};
    QCOMPARE(LinhaPalavrasPlanilha(f, QStringLiteral("P")),
             QStringLiteral("Contendo    ") + oitenta + QStringLiteral("Ou LUZ   ") + oitenta + QStringLiteral("Exceto    "));
}

void TstQuadroRelatorio::totaisPlanilha_data()
{
    // The length of the amount written without thousands separators and without trailing zeros.
    // 105 is "1,05" (4), 123456700 is "1234567" (7), and -4050 is "-40,5" (5, the sign counted).
    QTest::addColumn<qint64>("centavos");
    QTest::addColumn<int>("comprimento");
    QTest::newRow("zero") << qint64(0) << 1;
    QTest::newRow("meio") << qint64(123450) << 6;
    QTest::newRow("centavos") << qint64(9555) << 5;
    QTest::newRow("cinco centavos") << qint64(105) << 4;
    QTest::newRow("milhares") << qint64(123456700) << 7;
    QTest::newRow("negativo") << qint64(-4050) << 5;
}

void TstQuadroRelatorio::totaisPlanilha()
{
    QFETCH(qint64, centavos);
    QTEST(ComprimentoDecimal(centavos), "comprimento");
    // An empty listing: runs of 13, 15, 13 and 16 blanks.
    const auto b = [](int n) { return QString(n, QLatin1Char(' ')); };
    QCOMPARE(TextoTotaisPlanilha(0, 0, QStringLiteral("P")),
             QStringLiteral("Débitos Período ") + b(13) + QStringLiteral("0,00") + b(15) + QStringLiteral("Créditos Período ")
                 + b(13) + QStringLiteral("0,00") + b(16) + QStringLiteral("Saldo Período    0,00"));
    // 1.234,50 against 95,55: the runs follow "1234,5" (6) and "95,55" (5);
    // a negative balance, never "-0,00".
    QCOMPARE(TextoTotaisPlanilha(123450, 9555, QStringLiteral("I")),
             QStringLiteral("Debits Period   ") + b(8) + QStringLiteral("1.234,50") + b(10)
                 + QStringLiteral("Credits Períod   ") + b(9) + QStringLiteral("95,55") + b(12)
                 + QStringLiteral("Balance Period   -1.138,95"));
}

void TstQuadroRelatorio::constantes()
{
    // One row per form, the two listings and the ten summary forms.
    QCOMPARE(ConstantesQuadros().size(), 12);
    // The period listing is not compact and follows rule A; the comparison form is compact. One
    // summary form is checked for portrait paper.
    const ConstantesQuadro &listagem = ConstantesDaForma("TfrmRelMovimentoConsultaPeriodo");
    QVERIFY(!listagem.compacta);
    QCOMPARE(listagem.regra, RegraFaixas::A);
    QVERIFY(ConstantesDaForma("Tfrm_RelMovimentoPrevistoRealizado").compacta);
    QCOMPARE(ConstantesDaForma("TfrmRelResumoNaConsulta678SemSubtitulo").papel, ReportOrientation::Portrait);
}

QTEST_GUILESS_MAIN(TstQuadroRelatorio)
#include "tst_quadrorelatorio.moc"
