// The summary spreadsheet read back through openpyxl: the choice of the
// layout (and of the printed form) by kind and sort caption, the header
// block's texts under filter variants, one summary per layout on a small
// fixture (cells, merges, widths, fonts, colours, formats, dates, group
// bands and totals), empty summaries, an unmatched caption, a refused save
// and, on a real database, the settings and the name look-ups.

#include "summaries/formularioresumo.h"
#include "summaries/planilharesumo.h"
#include "tests/helpers/modulodados.h"
#include "tests/xlsx/xlsxdump.h"

#include "core/globals.h"
#include "platform/desktopfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(LayoutPlanilhaResumo)
Q_DECLARE_METATYPE(FormularioResumo)

namespace {

// Hex colours as the dump reports fonts: in the checks below blue marks credits and non-negative
// balances, red marks debits and negative balances, including empty cells.
const QString Azul = QStringLiteral("0000FF");
const QString Vermelho = QStringLiteral("FF0000");
// The fill the dump reports on group header bands.
const QString Cinza = QStringLiteral("C0C0C0");

// Wraps cents into an optional Money, so r(25050) is the amount 250.50 in the sheet.
std::optional<Money> r(qint64 centavos)
{
    return Money::fromCents(centavos);
}

// Builds a dated row whose balance is credit minus debit, with a missing side counted as zero.
LinhaResumo linha(const QString &dia, int conta, std::optional<Money> debito, std::optional<Money> credito)
{
    LinhaResumo l;
    l.DIAMESANO = dia;
    l.CONTA = conta;
    l.DEBITO = debito;
    l.CREDITO = credito;
    // For example, debit r(10000) and no credit give SALDO -10000 cents, the -100.00 that
    // listaDatas expects in D11.
    l.SALDO = Money::fromCents(credito.value_or(Money()).cents() - debito.value_or(Money()).cents());
    return l;
}

// A row for the code layouts, under a placeholder date; DESOCO is the row's own name, which list
// rows show, while group headers and account columns use the dados() look-ups instead.
LinhaResumo codigo(int conta, int sub, int cat, const QString &nome, qint64 debito, qint64 credito)
{
    LinhaResumo l = linha(QStringLiteral("00/00/0000"), conta, r(debito), r(credito));
    l.SUBCATEG = sub;
    l.CATEG = cat;
    l.DESOCO = nome;
    return l;
}

// The base filter: accounts 1 to 9, subcategories and categories from 0 with an empty upper bound,
// and March 2024.
ConsultaAtual::Filtro filtro()
{
    ConsultaAtual::Filtro f;
    f.contaInicial = QStringLiteral("1");
    f.contaFinal = QStringLiteral("9");
    f.subCategoriaInicial = QStringLiteral("0");
    f.subCategoriaFinal = QString();
    f.categoriaInicial = QStringLiteral("0");
    f.categoriaFinal = QString();
    f.dataInicial = QDate(2024, 3, 1);
    f.dataFinal = QDate(2024, 3, 31);
    // Four empty word slots in each list, the shape the words line pads to.
    f.contendo = f.ou = f.exceto = QStringList(4, QString());
    return f;
}

// Sheet input with fixed name look-ups: accounts 1 to 3, subcategory 5, categories 0 and 7; any
// other code yields an empty name, which several tests check for.
DadosPlanilhaResumo dados(int tipo, const QString &legenda, const QList<LinhaResumo> &linhas,
                          const QString &idioma = QStringLiteral("P"))
{
    DadosPlanilhaResumo d;
    d.idioma = idioma;
    d.tipo = tipo;
    d.legenda = legenda;
    d.filtro = filtro();
    d.linhas = linhas;
    d.cabecalho = QStringLiteral("FAMILIA SILVA");
    d.nomeConta = [](int c) {
        switch (c) {
        case 1: return QStringLiteral("BANCO");
        case 2: return QStringLiteral("CAIXA");
        // Longer than 30 characters, so the list that cuts names and the groups that don't can be
        // told apart.
        case 3: return QStringLiteral("CARTÃO DE CRÉDITO DA FAMÍLIA INTEIRA 2024");
        default: return QString();
        }
    };
    d.nomeSubCategoria = [](int c) { return c == 5 ? QStringLiteral("ALUGUEL") : QString(); };
    d.nomeCategoria = [](int c) { return c == 7 ? QStringLiteral("LAZER") : c == 0 ? QStringLiteral("GERAL") : QString(); };
    return d;
}

// The Portuguese account caption: kind 6 gives no layout with it, kinds 10, 11 and 13 give
// account-grouped layouts.
const QString PrefixoConta = QStringLiteral("Resumo em Ordem Crescente de Conta");

} // namespace

// Each slot writes into m_pasta, and the sheet tests read their results through the cached dump
// fields.
class TstPlanilhaResumo : public QObject
{
    Q_OBJECT

private:
    // Holds every file written, the logo fixtures and the refused-save folder, removed with the
    // test object.
    QTemporaryDir m_pasta;
    // The whole dumped workbook, used for the title and pictures.
    QJsonObject m_livro;
    // The first sheet: cells, merges, widths, selection and maxRow.
    QJsonObject m_folha;
    QJsonObject m_celulas;
    // One (done, total, visible) tuple per progress callback of the last grava().
    QList<std::tuple<int, int, bool>> m_passos;

    // Writes d to nome.xlsx, checks the progress sequence, then dumps the file and caches the
    // workbook, sheet and cells; returns false on a failed save, a wrong gauge or an empty dump.
    bool grava(const DadosPlanilhaResumo &d, const QString &nome = QStringLiteral("resumo"))
    {
        const QString arquivo = m_pasta.filePath(nome + QStringLiteral(".xlsx"));
        PlanilhaResumo p(d);
        // Cleared first so steps from an earlier export don't count toward this one.
        m_passos.clear();
        p.progresso = [&](int feitos, int total, bool visivel) { m_passos << std::make_tuple(feitos, total, visivel); };
        if (!p.grava(arquivo)) {
            qWarning("%s", qPrintable(p.erro()));
            return false;
        }
        // The gauge: shown at 0, a step per row written, hidden at the end.
        const int n = int(d.linhas.size());
        // A layout with no body writes no rows, so only the opening and closing steps are
        // expected; three rows in ListaDatas give five steps, from (0,3,true) to (3,3,false).
        const int escritas = EscolheLayoutPlanilhaResumo(d.tipo, d.legenda) == LayoutPlanilhaResumo::SemCorpo ? 0 : n;
        if (m_passos.size() != escritas + 2 || m_passos.first() != std::make_tuple(0, n, true)
            || m_passos.last() != std::make_tuple(escritas, n, false)) {
            qWarning("gauge steps: %d", int(m_passos.size()));
            return false;
        }
        QString erro;
        m_livro = dumpXlsx(arquivo, &erro);
        m_folha = firstSheet(m_livro);
        m_celulas = m_folha.value(QStringLiteral("cells")).toObject();
        // An empty cell map means the dump failed, so only then is its error printed.
        if (m_celulas.isEmpty())
            qWarning("%s", qPrintable(erro));
        return !m_celulas.isEmpty();
    }
    // A reference missing from the dump yields an empty object, so texto() gives an empty string
    // and numero() gives 0 for it.
    QJsonObject celula(const QString &ref) const { return m_celulas.value(ref).toObject(); }
    QJsonValue valor(const QString &ref) const { return celula(ref).value(QStringLiteral("value")); }
    QString texto(const QString &ref) const { return valor(ref).toString(); }
    double numero(const QString &ref) const { return valor(ref).toDouble(); }
    QString tipo(const QString &ref) const { return celula(ref).value(QStringLiteral("type")).toString(); }
    QString cor(const QString &ref) const { return celula(ref).value(QStringLiteral("color")).toString(); }
    QString fundo(const QString &ref) const { return celula(ref).value(QStringLiteral("fill")).toString(); }
    QString alinha(const QString &ref) const { return celula(ref).value(QStringLiteral("align")).toString(); }
    QString formato(const QString &ref) const { return celula(ref).value(QStringLiteral("format")).toString(); }
    bool negrito(const QString &ref) const { return celula(ref).value(QStringLiteral("bold")).toBool(); }
    QString fonte(const QString &ref) const { return celula(ref).value(QStringLiteral("font")).toString(); }
    double tamanho(const QString &ref) const { return celula(ref).value(QStringLiteral("size")).toDouble(); }
    // Sorted as plain strings, so "A10:D10" comes before "A1:A4" because '0' precedes ':'.
    QStringList mesclas() const
    {
        QStringList l;
        for (const QJsonValue &v : m_folha.value(QStringLiteral("merges")).toArray())
            l << v.toString();
        l.sort();
        return l;
    }
    // Each letter of colunas is a column key; a column absent from the dump reads as 0.
    QList<double> larguras(const QString &colunas) const
    {
        QList<double> l;
        const QJsonObject w = m_folha.value(QStringLiteral("widths")).toObject();
        // The file holds the width with the program's padding of the
        // default font (under a character).
        for (QChar c : colunas)
            l << std::floor(w.value(QString(c)).toDouble());
        return l;
    }
    // An amount cell: its value, colour, face and format.
    void quantia(const QString &ref, double esperado, const QString &corEsperada, bool negritoEsperado)
    {
        QCOMPARE(tipo(ref), QStringLiteral("number"));
        QCOMPARE(numero(ref), esperado);
        QCOMPARE(cor(ref), corEsperada);
        QCOMPARE(negrito(ref), negritoEsperado);
        QCOMPARE(formato(ref), QStringLiteral("#,##0.00"));
        QCOMPARE(alinha(ref), QStringLiteral("right"));
    }
    // An amount cell left empty, with its colour.
    void vazia(const QString &ref, const QString &corEsperada)
    {
        QCOMPARE(tipo(ref), QStringLiteral("empty"));
        QCOMPARE(cor(ref), corEsperada);
    }
    // Compares the first textos.size() cells of a row from column A on; with c=2 and linha=9 the
    // reference is "C9".
    void linhaTexto(int linha, const QStringList &textos)
    {
        for (int c = 0; c < textos.size(); ++c) {
            const QString ref = QChar(u'A' + c) + QString::number(linha);
            QCOMPARE(texto(ref), textos[c]);
        }
    }

private slots:
    void initTestCase();
    void escolhas_data();
    void escolhas();
    void linhaBase_data();
    void linhaBase();
    void linhaFaixas_data();
    void linhaFaixas();
    void palavrasELegenda();
    void listaDatas();
    void listaDatasMesIngles();
    void listaCodigos();
    void gruposContaDatas();
    void gruposDataContasRepetidos();
    void listaContaData();
    void gruposContaCategorias();
    void listaContaCategoria();
    void gruposCategoriaContas();
    void saldoPorData();
    void baixadosNaoBaixados();
    void vazios_data();
    void vazios();
    void legendaSemPalavra();
    void logoIlegivel();
    void gravacaoRecusada();
    void daConsultaNoBanco();
};

// Turns off DesktopFiles opening before anything is written; every file goes into m_pasta, so it
// must be valid.
void TstPlanilhaResumo::initTestCase()
{
    DesktopFiles::setOpeningEnabled(false);
    QVERIFY(m_pasta.isValid());
}

// --- the choices -------------------------------------------------------------------------
void TstPlanilhaResumo::escolhas_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<LayoutPlanilhaResumo>("layout");
    QTest::addColumn<FormularioResumo>("forma");
    using L = LayoutPlanilhaResumo;
    using F = FormularioResumo;
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    QTest::newRow("1") << 1 << s("Resumo em Ordem Crescente de Dia") << L::ListaDatas << F::ResumoNaConsulta123;
    // Even an empty caption picks the date list for kind 3.
    QTest::newRow("3 any") << 3 << s("") << L::ListaDatas << F::ResumoNaConsulta123;
    QTest::newRow("4") << 4 << s("x") << L::ListaCodigos << F::RelResumoNaConsulta4;
    QTest::newRow("5") << 5 << s("Resumen Categoría Orden Ascendente ") << L::ListaCodigos << F::RelResumoNaConsulta4;
    // A kind without a layout also has no printed form.
    QTest::newRow("6") << 6 << s("Resumo em Ordem Crescente de Conta") << L::SemCorpo << F::Nenhum;
    QTest::newRow("9") << 9 << s("") << L::SemCorpo << F::Nenhum;
    QTest::newRow("11 built") << 11 << PrefixoConta << L::GruposContaDatas << F::RelResumoNaConsulta678ComSubtitulo;
    // A month caption groups by date, while a balance caption gives the flat account-and-date
    // list.
    QTest::newRow("11 month click") << 11 << s("Resumo em Ordem Crescente de Mês/Ano") << L::GruposDataContas
                                    << F::RelResumoNaConsulta678ComSubtituloDia;
    QTest::newRow("11 balance click") << 11 << s("Resumo em Ordem Decrescente de Saldo") << L::ListaContaData
                                      << F::RelResumoNaConsulta678SemSubtitulo;
    QTest::newRow("10 it day") << 10 << s("Sommario Giorno in Ordine Crescente") << L::GruposDataContas
                               << F::RelResumoNaConsulta678ComSubtituloDia;
    QTest::newRow("12 en debit") << 12 << s("Summary Debit Amount in Descending Order") << L::ListaContaData
                                 << F::RelResumoNaConsulta678SemSubtitulo;
    QTest::newRow("12 fr year") << 12 << s("Résumé Année en Ordre Croissant") << L::GruposDataContas
                                << F::RelResumoNaConsulta678ComSubtituloDia;
    // The sheet tests the account first, the print the dates first.
    QTest::newRow("10 account and balance") << 10 << s("Resumo em Ordem Crescente de Saldo da Conta")
                                            << L::GruposContaDatas << F::RelResumoNaConsulta678SemSubtitulo;
    // Account and day words together: the sheet groups by account while the print takes the day
    // subtitle.
    QTest::newRow("10 account and day") << 10 << s("Summary Account Day") << L::GruposContaDatas
                                        << F::RelResumoNaConsulta678ComSubtituloDia;
    // A caption with no key word gives no layout even for a kind that has layouts.
    QTest::newRow("12 no word") << 12 << s("Resumo em Ordem Crescente") << L::SemCorpo << F::Nenhum;
    // Lower-case "conta" does not match, so the word test is case-sensitive.
    QTest::newRow("10 case") << 10 << s("resumo de conta") << L::SemCorpo << F::Nenhum;
    QTest::newRow("13 es built") << 13 << s("Resumen Cuenta Orden Ascendente ") << L::GruposContaCategorias
                                 << F::RelResumoNaConsulta9ComSubtituloConta;
    QTest::newRow("14 en category") << 14 << s("Summary Category in Ascending Order") << L::GruposCategoriaContas
                                    << F::RelResumoNaConsulta9ComSubtituloCategoria;
    // Account words combined with a description word select the flat list instead of groups.
    QTest::newRow("14 en category description") << 14 << s("Summary Category Description in Ascending Order")
                                                << L::ListaContaCategoria << F::RelResumoNaConsulta9SemSubtitulo;
    QTest::newRow("13 fr subcategory") << 13 << s("Résumé Sous-catégorie en Ordre Croissant")
                                       << L::GruposCategoriaContas << F::RelResumoNaConsulta9ComSubtituloCategoria;
    QTest::newRow("13 it subcategory") << 13 << s("Sommario Sottocategoria in Ordine Crescente")
                                       << L::GruposCategoriaContas << F::RelResumoNaConsulta9ComSubtituloCategoria;
    QTest::newRow("14 pt credit") << 14 << s("Resumo em Ordem Crescente de Valor de Crédito")
                                  << L::ListaContaCategoria << F::RelResumoNaConsulta9SemSubtitulo;
    QTest::newRow("13 pt account description") << 13 << s("Resumo em Ordem Crescente de Descrição da Conta")
                                               << L::GruposContaCategorias << F::RelResumoNaConsulta9ComSubtituloConta;
    QTest::newRow("14 no word") << 14 << s("Résumé en Ordre Croissant") << L::SemCorpo << F::Nenhum;
    QTest::newRow("15") << 15 << s("") << L::ListaCodigos << F::RelResumoNaConsulta10SemSubtitulo;
    QTest::newRow("16") << 16 << s("") << L::SaldoPorData << F::RelResumoNaConsulta10SemSubtitulo;
    QTest::newRow("17") << 17 << s("") << L::ListaCodigos << F::RelResumoNaConsulta10SemSubtitulo;
    QTest::newRow("18") << 18 << s("") << L::BaixadosNaoBaixados << F::RelResumoNaConsulta16;
}

// Both choosers get the same inputs, so each row fixes the pair together.
void TstPlanilhaResumo::escolhas()
{
    QFETCH(int, tipo);
    QFETCH(QString, legenda);
    QFETCH(LayoutPlanilhaResumo, layout);
    QFETCH(FormularioResumo, forma);
    QCOMPARE(EscolheLayoutPlanilhaResumo(tipo, legenda), layout);
    QCOMPARE(EscolheFormularioResumo(tipo, legenda), forma);
}

// --- the header block's texts -------------------------------------------------------------
void TstPlanilhaResumo::linhaBase_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("marcas");  // letters of the boxes unticked / radios changed
    QTest::addColumn<QString>("esperado");
    // e: effective date, p: planned value, c: credits only, d: debits only,
    // b: posted only, n: not posted only, a: not posted left out of the
    // previous balance, t: ... of the current balance.
    QTest::newRow("P plain") << "P" << "" << QString::fromUtf8("Data Movimento - Valor Realizado");
    QTest::newRow("F effective planned") << "F" << "ep" << QString::fromUtf8("Date d´Effet - Valeur Estimée");
    QTest::newRow("P credits posted") << "P" << "cb"
                                      << QString::fromUtf8("Data Movimento - Valor Realizado - Créditos - Baixados");
    // The English line has no credits segment where the Portuguese row has "Créditos".
    QTest::newRow("I credits posted") << "I" << "cb"
                                      << QString::fromUtf8("Transaction Date - Realized Amount - Paid/Received");
    QTest::newRow("P debits not posted, both balances")
        << "P" << "dnat"
        << QString::fromUtf8("Data Movimento - Valor Realizado - Débitos - Não Baixados - Não Considera Não Baixados "
                             "No Saldo Anterior - Não Considera Não Baixados No Saldo Atual");
    QTest::newRow("T not posted, both balances")
        << "T" << "nat"
        << QString::fromUtf8("Data Operazione - Valore Realizzato - Non Consolidato - ´Non Consolidato´ sul Saldo "
                             "Corrente");
    QTest::newRow("E current balance") << "E" << "ept"
                                       << QString::fromUtf8("Fecha de Efectiva - Valor Estimado - No se Considera No "
                                                            "Liquidados en Saldo Actual");
    // The "a" mark adds nothing here because linhaBase() clears comSaldoAnterior for this row
    // alone.
    QTest::newRow("P previous balance without a previous balance") << "P" << "a"
                                                                   << QString::fromUtf8("Data Movimento - Valor Realizado");
}

// Each mark letter clears a filter flag that is otherwise set, except p, which sets
// porValorPrevisto.
void TstPlanilhaResumo::linhaBase()
{
    QFETCH(QString, idioma);
    QFETCH(QString, marcas);
    QFETCH(QString, esperado);
    ConsultaAtual::Filtro f = filtro();
    f.porDataMovimento = !marcas.contains(u'e');
    f.porValorPrevisto = marcas.contains(u'p');
    f.debito = !marcas.contains(u'c');
    f.credito = !marcas.contains(u'd');
    f.naoBaixados = !marcas.contains(u'b');
    f.baixados = !marcas.contains(u'n');
    f.naoBaixadosNoSaldoAnterior = !marcas.contains(u'a');
    f.naoBaixadosNoSaldoAtual = !marcas.contains(u't');
    // Only this row drops the previous balance, to show that its not-posted part depends on having
    // one.
    if (QTest::currentDataTag() == QLatin1String("P previous balance without a previous balance"))
        f.comSaldoAnterior = false;
    QCOMPARE(LinhaBaseResumo(f, idioma), esperado);
}

void TstPlanilhaResumo::linhaFaixas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<ConsultaAtual::Filtro>("f");
    QTest::addColumn<QString>("nomeConta");
    QTest::addColumn<QString>("esperado");
    // A run of n blanks, clamped at zero for negative n.
    const auto b = [](int n) { return QString(qMax(0, n), QLatin1Char(' ')); };
    const auto s = [](const char *t) { return QString::fromUtf8(t); };

    ConsultaAtual::Filtro f = filtro();
    // The pad is 80 minus the accounts part: "Conta 1 à 9" has 11 characters, so 69 blanks follow
    // it and each later part.
    QTest::newRow("ranges, all") << "P" << f << QString()
                                 << s("Conta 1 à 9") + b(69) + s("Todas as Subcategorias") + b(69)
                                        + s("Todas as Categorias");

    // One account with its name; only the previous balance; subcategory 0
    // left out; category 0 with its name.
    f.contaInicial = f.contaFinal = QStringLiteral("3");
    f.palavrasNoPeriodoAtual = false;
    f.subCategoriaInicial = f.subCategoriaFinal = QStringLiteral("0");
    f.categoriaInicial = f.categoriaFinal = QStringLiteral("0");
    // "Conta 3  CAIXA" has 14 characters, giving 66 blanks; the single subcategory 0 disappears
    // and the period-filter text takes its place.
    QTest::newRow("single codes 0") << "P" << f << s("CAIXA")
                                    << s("Conta 3  CAIXA") + b(66) + s("Filtro Saldo Anterior") + b(66)
                                           + s("Categoria 0 GERAL");

    // The pad is worked out once from the accounts part, however long the
    // line grows.
    ConsultaAtual::Filtro g = filtro();
    g.palavrasNoPeriodoAnterior = false;
    g.subCategoriaInicial = g.subCategoriaFinal = QStringLiteral("5");
    g.categoriaInicial = QStringLiteral("2");
    g.categoriaFinal = QStringLiteral("4");
    // "Compte 1 à 9" has 12 characters, so 68 blanks; with only the current period set, the period
    // text sits before the subcategory part.
    QTest::newRow("fr single subcategory") << "F" << g << QString()
                                           << s("Compte 1 à 9") + b(68) + s("Filtre Période Actuelle") + b(68)
                                                  + s("Sous-categorie 5 ALUGUEL") + b(68) + s("Catégorie 2 à 4");
    g.subCategoriaInicial = QStringLiteral("1");
    // A subcategory range prints both bounds and no name.
    QTest::newRow("fr subcategory range") << "F" << g << QString()
                                          << s("Compte 1 à 9") + b(68) + s("Filtre Période Actuelle") + b(68)
                                                 + s("Sous-catégorie 1 à 5") + b(68) + s("Catégorie 2 à 4");

    // An account part of 80 characters or more: no blanks at all.
    ConsultaAtual::Filtro h = filtro();
    h.contaInicial = h.contaFinal = QStringLiteral("12");
    const QString longo(72, QLatin1Char('N')); // "Conto 12  " is 10 characters: 82
    // 82 characters exceed 80, so the pad is zero and parts run together.
    QTest::newRow("it account of 82") << "T" << h << longo
                                      << s("Conto 12  ") + longo + s("Tutte le Sottocategorie")
                                             + s("Tutte le Categorie");
    const QString exato(70, QLatin1Char('N'));
    // Exactly 80 characters also give a zero pad.
    QTest::newRow("it account of 80") << "T" << h << exato
                                      << s("Conto 12  ") + exato + s("Tutte le Sottocategorie")
                                             + s("Tutte le Categorie");
    const QString quase(69, QLatin1Char('N'));
    // 79 characters give a single blank between parts.
    QTest::newRow("it account of 79") << "T" << h << quase
                                      << s("Conto 12  ") + quase + b(1) + s("Tutte le Sottocategorie") + b(1)
                                             + s("Tutte le Categorie");
}

// Passes the subcategory and category names the way a caller would look them up, from the filter's
// bounds.
void TstPlanilhaResumo::linhaFaixas()
{
    QFETCH(QString, idioma);
    QFETCH(ConsultaAtual::Filtro, f);
    QFETCH(QString, nomeConta);
    QFETCH(QString, esperado);
    // An empty upper bound is a range, so the base filter's "0" to "" is never a single code.
    const bool subUnica = !f.subCategoriaFinal.isEmpty() && f.subCategoriaInicial == f.subCategoriaFinal;
    const QString nomeSub = subUnica && f.subCategoriaInicial == QLatin1String("5") ? QStringLiteral("ALUGUEL") : QString();
    // Equal category bounds get a name; the default "0" to "" and the "2" to "4" range get none.
    const QString nomeCat = f.categoriaInicial == f.categoriaFinal ? QStringLiteral("GERAL") : QString();
    QCOMPARE(LinhaFaixasResumo(f, idioma, nomeConta, nomeSub, nomeCat), esperado);
}

// Each words part is its label followed by four slots, each a blank and the word, with 60 blanks
// between the parts.
void TstPlanilhaResumo::palavrasELegenda()
{
    ConsultaAtual::Filtro f = filtro();
    // "  ALUGUEL " loses its surrounding blanks; the empty slot still adds its blank, hence two
    // blanks before LUZ.
    f.contendo = {QStringLiteral("  ALUGUEL "), QString(), QStringLiteral("LUZ"), QString()};
    // A list of one word still yields four slots: "Exceto AGUA" and three blanks.
    f.exceto = {QStringLiteral("AGUA")};
    const QString b60(60, QLatin1Char(' '));
    QCOMPARE(LinhaPalavrasResumo(f, QStringLiteral("P")),
             QStringLiteral("Contendo ALUGUEL  LUZ ") + b60 + QStringLiteral("Ou    ") + b60
                 + QStringLiteral("Exceto AGUA   "));
    QCOMPARE(LinhaPalavrasResumo(filtro(), QStringLiteral("E")),
             QStringLiteral("Conteniendo    ") + b60 + QStringLiteral("O    ") + b60 + QStringLiteral("Excepto    "));

    // From the language's n-th character, at most 100.
    QCOMPARE(LegendaOrdemResumo(PrefixoConta, QStringLiteral("P")), QStringLiteral("Ordem Crescente de Conta"));
    QCOMPARE(LegendaOrdemResumo(QStringLiteral("Summary Account in Ascending Order"), QStringLiteral("I")),
             QStringLiteral("Account in Ascending Order"));
    QCOMPARE(LegendaOrdemResumo(QStringLiteral("Resumen Cuenta Orden Ascendente "), QStringLiteral("E")),
             QStringLiteral("Cuenta Orden Ascendente "));
    QCOMPARE(LegendaOrdemResumo(QString::fromUtf8("Résumé Compte en Ordre Croissant"), QStringLiteral("F")),
             QStringLiteral("Compte en Ordre Croissant"));
    QCOMPARE(LegendaOrdemResumo(QStringLiteral("Sommario Conto in Ordine Crescente"), QStringLiteral("T")),
             QStringLiteral("Conto in Ordine Crescente"));
    // 150 characters remain after the prefix, and only the first 100 are kept.
    const QString longa = QStringLiteral("Resumo em ") + QString(150, QLatin1Char('x'));
    QCOMPARE(LegendaOrdemResumo(longa, QStringLiteral("P")), QString(100, QLatin1Char('x')));
}

// --- one summary per layout -----------------------------------------------------------------
void TstPlanilhaResumo::listaDatas()
{
    // A small solid image, so the dump's picture size comes from the layout rather than the file.
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    const QString arquivoLogo = m_pasta.filePath(QStringLiteral("logo.png"));
    QVERIFY(logo.save(arquivoLogo));
    // Rows cover a debit alone, a zero debit with a credit, and large equal amounts that cancel.
    DadosPlanilhaResumo d = dados(1, QStringLiteral("Resumo em Ordem Crescente de Dia"),
                                  {linha(QStringLiteral("01/03/2024"), 1, r(10000), std::nullopt),
                                   linha(QStringLiteral("02/03/2024"), 1, r(0), r(25050)),
                                   linha(QStringLiteral("03/03/2024"), 1, r(123456789), r(123456789))});
    d.imagemExcel = arquivoLogo;
    QVERIFY(grava(d));

    // The header block.
    QCOMPARE(m_livro.value(QStringLiteral("title")).toString(), QStringLiteral("Resumo Dia Débito Crédito Saldo"));
    // The logo is anchored at the first row and its placed size is checked in the dump's units.
    const QJsonArray figuras = m_livro.value(QStringLiteral("pictures")).toArray();
    QCOMPARE(figuras.size(), 1);
    QCOMPARE(figuras[0].toObject().value(QStringLiteral("row")).toInt(), 0);
    QCOMPARE(qRound(figuras[0].toObject().value(QStringLiteral("width")).toDouble()), 108);
    QCOMPARE(qRound(figuras[0].toObject().value(QStringLiteral("height")).toDouble()), 62);
    // The sheet opens with B1, the header text, selected.
    QCOMPARE(m_folha.value(QStringLiteral("selection")).toString(), QStringLiteral("B1"));
    QCOMPARE(texto("B1"), QStringLiteral("FAMILIA SILVA"));
    QCOMPARE(fonte("B1"), QStringLiteral("Arial"));
    QCOMPARE(tamanho("B1"), 14.0);
    QVERIFY(negrito("B1"));
    QCOMPARE(texto("B2"), QStringLiteral("Resumo de Dia Débito Crédito Saldo de 01/03/2024 à 31/03/2024"));
    QCOMPARE(fonte("B2"), QStringLiteral("Arial"));
    QCOMPARE(tamanho("B2"), 10.0);
    QCOMPARE(texto("B3"), QStringLiteral("Data Movimento - Valor Realizado"));
    QCOMPARE(texto("B4"), QStringLiteral("Ordem Crescente de Dia"));
    // B3 and B4 keep the sheet's default font, as the ranges line does.
    QCOMPARE(fonte("B4"), fonte("A6"));
    QCOMPARE(tamanho("B4"), tamanho("A6"));
    QCOMPARE(fonte("B3"), fonte("A6"));
    // Makes sure the default font isn't Arial 10, otherwise the equality checks above couldn't
    // tell the two apart.
    QVERIFY(tamanho("B4") != 10.0 || fonte("B4") != QLatin1String("Arial"));
    // Four columns use rules of 180 dashes; the wider seven- and six-column layouts below use 265.
    QCOMPARE(texto("A5"), QString(180, QLatin1Char('-')));
    QCOMPARE(texto("A8"), QString(180, QLatin1Char('-')));
    QVERIFY(texto("A6").startsWith(QStringLiteral("Conta 1 à 9")));
    QVERIFY(texto("A7").startsWith(QStringLiteral("Contendo    ")));

    // Widths, merges, headings.
    QCOMPARE(larguras(QStringLiteral("ABCD")), (QList<double>{20, 35, 35, 36}));
    // A1:A4 appears here where a logo is set; listaCodigos, which has none, checks it is absent.
    QCOMPARE(mesclas(), (QStringList{QStringLiteral("A10:D10"), QStringLiteral("A14:D14"), QStringLiteral("A1:A4"),
                                     QStringLiteral("A5:D5"), QStringLiteral("A6:D6"), QStringLiteral("A7:D7"),
                                     QStringLiteral("A8:D8"), QStringLiteral("B1:D1"), QStringLiteral("B2:D2"),
                                     QStringLiteral("B3:D3"), QStringLiteral("B4:D4")}));
    // Headings sit on row 9, right under the eight-row header block, with a rule on row 10.
    linhaTexto(9, {QStringLiteral("Dia"), QStringLiteral("Débito"), QStringLiteral("Crédito"), QStringLiteral("Saldo")});
    for (const char *ref : {"A9", "B9", "C9", "D9"}) {
        QCOMPARE(fonte(QLatin1String(ref)), QStringLiteral("Arial"));
        QCOMPARE(tamanho(QLatin1String(ref)), 10.0);
        QVERIFY(negrito(QLatin1String(ref)));
    }
    QCOMPARE(alinha("A9"), QStringLiteral("center"));
    QCOMPARE(alinha("D9"), QStringLiteral("right"));
    QCOMPARE(texto("A10"), QString(180, QLatin1Char('-')));

    // The rows: a date cell, amounts empty when zero (with their colours),
    // the balance always, bold, by its sign.
    QCOMPARE(tipo("A11"), QStringLiteral("date"));
    QCOMPARE(texto("A11"), QStringLiteral("01/03/2024"));
    QCOMPARE(formato("A11"), QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(alinha("A11"), QStringLiteral("center"));
    // 10000 cents show as 100.00, red and not bold as a row debit.
    quantia(QStringLiteral("B11"), 100.0, Vermelho, false);
    vazia(QStringLiteral("C11"), Azul);
    // The balance 0 - 100 = -100.00 is red and bold.
    quantia(QStringLiteral("D11"), -100.0, Vermelho, true);
    // The zero debit r(0) leaves B12 empty while keeping the debit colour.
    vazia(QStringLiteral("B12"), Vermelho);
    quantia(QStringLiteral("C12"), 250.5, Azul, false);
    // 123456789 cents show as 1234567.89.
    quantia(QStringLiteral("B13"), 1234567.89, Vermelho, false);
    // Credit minus debit is zero here, written as a blue 0.00 rather than left empty.
    quantia(QStringLiteral("D13"), 0.0, Azul, true);

    // The closing rule, the grand totals and the closing label.
    QCOMPARE(texto("A14"), QString(180, QLatin1Char('-')));
    QCOMPARE(texto("A15"), QStringLiteral("Totais ->"));
    // Debits 100 + 0 + 1234567.89 = 1234667.89; credits 250.50 + 1234567.89 = 1234818.39; balance
    // -100 + 250.50 + 0 = 150.50.
    quantia(QStringLiteral("B15"), 1234667.89, Vermelho, true);
    quantia(QStringLiteral("C15"), 1234818.39, Azul, true);
    quantia(QStringLiteral("D15"), 150.5, Azul, true);
    // Header rows 1 to 8, headings 9, rule 10, data 11 to 13, rule 14 and totals 15.
    QCOMPARE(m_folha.value(QStringLiteral("maxRow")).toInt(), 15);
}

void TstPlanilhaResumo::listaDatasMesIngles()
{
    // Month and year labels stay text; a zero grand balance is a blue zero.
    QVERIFY(grava(dados(2, QStringLiteral("Summary Month/Year in Ascending Order"),
                        {linha(QStringLiteral("03/2024"), 1, r(5000), r(1000)),
                         linha(QStringLiteral("04/2024"), 1, std::nullopt, r(4000))},
                        QStringLiteral("I"))));
    QCOMPARE(m_livro.value(QStringLiteral("title")).toString(), QStringLiteral("Summary Month Debit Credit Balance"));
    QCOMPARE(texto("B2"), QStringLiteral("Summary Month Debit Credit Balance in 01/03/2024 to 31/03/2024"));
    QCOMPARE(texto("B4"), QStringLiteral("Month/Year in Ascending Order"));
    QCOMPARE(texto("A9"), QStringLiteral("Month/Year"));
    // "03/2024" cannot be a day, so it stays a text cell, unlike the dates in listaDatas.
    QCOMPARE(tipo("A11"), QStringLiteral("text"));
    QCOMPARE(texto("A11"), QStringLiteral("03/2024"));
    QCOMPARE(alinha("A11"), QStringLiteral("center"));
    // The English total label is singular, with data on rows 11 and 12 and the rule on 13.
    QCOMPARE(texto("A14"), QStringLiteral("Total ->"));
    quantia(QStringLiteral("D14"), 0.0, Azul, true);
}

void TstPlanilhaResumo::listaCodigos()
{
    // Kind 4 in Spanish: the subcategory code, numeric and right-aligned.
    QVERIFY(grava(dados(4, QStringLiteral("Resumen Subcategoría Orden Ascendente"),
                        {codigo(1, 5, 1, QStringLiteral("ALUGUEL"), 90000, 0)}, QStringLiteral("E"))));
    // Code layouts have five columns, with the wide description in B.
    QCOMPARE(larguras(QStringLiteral("ABCDE")), (QList<double>{20, 55, 16, 16, 17}));
    QVERIFY(!mesclas().contains(QStringLiteral("A1:A4")));
    QVERIFY(mesclas().contains(QStringLiteral("B1:E1")));
    QVERIFY(mesclas().contains(QStringLiteral("A10:E10")));
    linhaTexto(9, {QStringLiteral("Subcateg."), QStringLiteral("Descripción Subcategoría"), QStringLiteral("Débito"),
                   QStringLiteral("Crédito"), QStringLiteral("Saldo")});
    // The code heading is right-aligned while the description heading has no alignment set.
    QCOMPARE(alinha("A9"), QStringLiteral("right"));
    QCOMPARE(alinha("B9"), QString());
    // The code is written as a number, not text.
    QCOMPARE(tipo("A11"), QStringLiteral("number"));
    QCOMPARE(numero("A11"), 5.0);
    QCOMPARE(alinha("A11"), QStringLiteral("right"));
    QCOMPARE(texto("B11"), QStringLiteral("ALUGUEL"));
    quantia(QStringLiteral("C11"), 900.0, Vermelho, false);
    vazia(QStringLiteral("D11"), Azul);
    quantia(QStringLiteral("E11"), -900.0, Vermelho, true);
    // Data on row 11, the rule on 12, totals on 13.
    QCOMPARE(texto("A13"), QStringLiteral("Totales ->"));
    QCOMPARE(alinha("B13"), QStringLiteral("right"));
    quantia(QStringLiteral("E13"), -900.0, Vermelho, true);

    // Kind 17: the planned and realised balances by their own signs, empty
    // when zero; the grand balance is planned less realised.
    LinhaResumo a = codigo(1, 1, 1, QStringLiteral("BANCO"), 0, 0);
    a.SALDOMOV = Money::fromCents(-3000);
    a.SALDOEFE = Money::fromCents(2000);
    a.SALDO = Money::fromCents(-5000);
    LinhaResumo b = codigo(2, 1, 1, QStringLiteral("CAIXA"), 0, 0);
    b.SALDOMOV = Money::fromCents(0);
    b.SALDOEFE = Money::fromCents(-7000);
    b.SALDO = Money::fromCents(7000);
    QVERIFY(grava(dados(17, PrefixoConta, {a, b})));
    QCOMPARE(m_livro.value(QStringLiteral("title")).toString(), QStringLiteral("Resumo de Conta Saldo Período"));
    QCOMPARE(texto("B2"), QStringLiteral("Resumo de Conta Saldo Valor Previsto e Saldo Valor Realizado de 01/03/2024 à 31/03/2024"));
    linhaTexto(9, {QStringLiteral("Conta"), QStringLiteral("Descrição da Conta"), QStringLiteral("Saldo Vlr Previsto"),
                   QStringLiteral("Saldo Vlr Realizado"), QStringLiteral("Saldo")});
    // -3000 cents planned show as -30.00 red, 2000 realised as 20.00 blue, neither bold.
    quantia(QStringLiteral("C11"), -30.0, Vermelho, false);
    quantia(QStringLiteral("D11"), 20.0, Azul, false);
    quantia(QStringLiteral("E11"), -50.0, Vermelho, true);
    // A zero planned balance leaves the cell empty in blue.
    vazia(QStringLiteral("C12"), Azul);
    quantia(QStringLiteral("D12"), -70.0, Vermelho, false);
    // Planned totals -30 + 0 = -30, realised 20 - 70 = -50, and the balance -30 - (-50) = 20.
    quantia(QStringLiteral("C14"), -30.0, Vermelho, true);
    quantia(QStringLiteral("D14"), -50.0, Vermelho, true);
    quantia(QStringLiteral("E14"), 20.0, Azul, true);
}

void TstPlanilhaResumo::gruposContaDatas()
{
    // Two rows for account 1 and one for account 2 give two groups.
    QVERIFY(grava(dados(10, PrefixoConta,
                        {linha(QStringLiteral("01/03/2024"), 1, r(1000), std::nullopt),
                         linha(QStringLiteral("02/03/2024"), 1, std::nullopt, r(3000)),
                         linha(QStringLiteral("01/03/2024"), 2, r(500), r(0))})));
    QCOMPARE(m_livro.value(QStringLiteral("title")).toString(), QStringLiteral("Resumo de Conta Dia Débito Crédito Saldo"));
    QCOMPARE(larguras(QStringLiteral("ABCD")), (QList<double>{20, 35, 35, 36}));
    // The first group's header on row 9 with no rule above it.
    QCOMPARE(texto("A9"), QStringLiteral("Conta.:  1  BANCO"));
    // The header row is merged: its band is the first cell's.
    for (const char *ref : {"A9", "A10", "B10", "D10"})
        QCOMPARE(fundo(QLatin1String(ref)), Cinza);
    // The rule under the headings carries no fill, so the band covers only the group header and
    // heading rows.
    QCOMPARE(fundo("A11"), QString());
    linhaTexto(10, {QStringLiteral("Dia"), QStringLiteral("Débito"), QStringLiteral("Crédito"), QStringLiteral("Saldo")});
    QCOMPARE(alinha("A10"), QStringLiteral("center"));
    QCOMPARE(alinha("B10"), QStringLiteral("right"));
    // Each group runs header, headings, rule, rows and a group total; a rule separates groups.
    QCOMPARE(texto("A11"), QString(180, QLatin1Char('-')));
    QCOMPARE(tipo("A12"), QStringLiteral("date"));
    QCOMPARE(alinha("A12"), QStringLiteral("center"));
    quantia(QStringLiteral("B12"), 10.0, Vermelho, false);
    quantia(QStringLiteral("C13"), 30.0, Azul, false);
    // The group total.
    QCOMPARE(texto("A14"), QStringLiteral("Totais Conta ->"));
    quantia(QStringLiteral("B14"), 10.0, Vermelho, true);
    quantia(QStringLiteral("C14"), 30.0, Azul, true);
    // The group balance is -10 + 30 = 20.00.
    quantia(QStringLiteral("D14"), 20.0, Azul, true);
    // The next group after a rule.
    QCOMPARE(texto("A15"), QString(180, QLatin1Char('-')));
    QCOMPARE(texto("A16"), QStringLiteral("Conta.:  2  CAIXA"));
    QCOMPARE(texto("A18"), QString(180, QLatin1Char('-')));
    // The zero credit r(0) leaves the cell empty in blue.
    vazia(QStringLiteral("C19"), Azul);
    QCOMPARE(texto("A20"), QStringLiteral("Totais Conta ->"));
    // The group total still shows its zero credit as a blue 0.00.
    quantia(QStringLiteral("C20"), 0.0, Azul, true);
    quantia(QStringLiteral("D20"), -5.0, Vermelho, true);
    QCOMPARE(texto("A21"), QString(180, QLatin1Char('-')));
    QCOMPARE(texto("A22"), QStringLiteral("Totais ->"));
    // Grand debits 10 + 5 = 15, grand balance 20 - 5 = 15.
    quantia(QStringLiteral("B22"), 15.0, Vermelho, true);
    quantia(QStringLiteral("D22"), 15.0, Azul, true);
    // Group headers and rules are merged across the width; heading and total rows are not.
    QCOMPARE(mesclas(), (QStringList{QStringLiteral("A11:D11"), QStringLiteral("A15:D15"), QStringLiteral("A16:D16"),
                                     QStringLiteral("A18:D18"), QStringLiteral("A21:D21"), QStringLiteral("A5:D5"),
                                     QStringLiteral("A6:D6"), QStringLiteral("A7:D7"), QStringLiteral("A8:D8"),
                                     QStringLiteral("A9:D9"), QStringLiteral("B1:D1"), QStringLiteral("B2:D2"),
                                     QStringLiteral("B3:D3"), QStringLiteral("B4:D4")}));

    // In Spanish the two group layouts of kind 10 have their own title.
    QVERIFY(grava(dados(10, QStringLiteral("Resumen Cuenta Orden Ascendente"), {}, QStringLiteral("E"))));
    QCOMPARE(texto("B2"), QStringLiteral("Resumen Cuenta Débito Crédito Saldo en 01/03/2024 a 31/03/2024"));
    QVERIFY(grava(dados(10, QStringLiteral("Resumen Saldo Orden Ascendente"), {}, QStringLiteral("E"))));
    QCOMPARE(texto("B2"), QStringLiteral("Resumen Cuenta Día Débito Crédito Saldo en 01/03/2024 a 31/03/2024"));
}

void TstPlanilhaResumo::gruposDataContasRepetidos()
{
    // Rows not sorted by the month: a new group whenever it changes.
    QVERIFY(grava(dados(11, QStringLiteral("Resumo em Ordem Crescente de Mês/Ano"),
                        {linha(QStringLiteral("03/2024"), 1, r(100), std::nullopt),
                         linha(QStringLiteral("04/2024"), 2, r(200), std::nullopt),
                         linha(QStringLiteral("03/2024"), 3, std::nullopt, r(400))})));
    // Date groups have five columns: account, name and three amounts.
    QCOMPARE(larguras(QStringLiteral("ABCDE")), (QList<double>{20, 41, 21, 21, 22}));
    // Row 9 opens the first group with no rule above it, as in gruposContaDatas.
    QCOMPARE(texto("A9"), QStringLiteral("Mês/Ano.:  03/2024"));
    linhaTexto(10, {QStringLiteral("Conta"), QStringLiteral("Descrição da Conta"), QStringLiteral("Débito"),
                    QStringLiteral("Crédito"), QStringLiteral("Saldo")});
    QCOMPARE(alinha("A10"), QStringLiteral("right"));
    QCOMPARE(alinha("B10"), QString());
    QCOMPARE(alinha("C10"), QStringLiteral("right"));
    QCOMPARE(numero("A12"), 1.0);
    QCOMPARE(alinha("A12"), QStringLiteral("right"));
    QCOMPARE(texto("B12"), QStringLiteral("BANCO"));
    QCOMPARE(texto("A13"), QStringLiteral("Totais Mês/Ano ->"));
    // Each group spans six rows, so the second header falls on 15 and the third on 21.
    QCOMPARE(texto("A15"), QStringLiteral("Mês/Ano.:  04/2024"));
    // The repeated 03/2024 opens a new group instead of joining the first one.
    QCOMPARE(texto("A21"), QStringLiteral("Mês/Ano.:  03/2024"));
    // Within groups the account name stays whole, unlike the list that cuts it to 30.
    QCOMPARE(texto("B24"), QStringLiteral("CARTÃO DE CRÉDITO DA FAMÍLIA INTEIRA 2024"));
    QCOMPARE(texto("A25"), QStringLiteral("Totais Mês/Ano ->"));
    quantia(QStringLiteral("E25"), 4.0, Azul, true);
    QCOMPARE(texto("A26"), QString(180, QLatin1Char('-')));
    QCOMPARE(texto("A27"), QStringLiteral("Totais ->"));
    // Debits 1 + 2 = 3, credits 4, balance -1 - 2 + 4 = 1.
    quantia(QStringLiteral("C27"), 3.0, Vermelho, true);
    quantia(QStringLiteral("D27"), 4.0, Azul, true);
    quantia(QStringLiteral("E27"), 1.0, Azul, true);
}

void TstPlanilhaResumo::listaContaData()
{
    // A debit-amount caption with kind 10 gives the flat list of account and date.
    QVERIFY(grava(dados(10, QStringLiteral("Resumo em Ordem Decrescente de Valor de Débito"),
                        {linha(QStringLiteral("05/03/2024"), 3, r(700), std::nullopt)})));
    QCOMPARE(larguras(QStringLiteral("ABCDEF")), (QList<double>{20, 43, 13, 16, 16, 16}));
    QVERIFY(mesclas().contains(QStringLiteral("A10:F10")));
    // Row 9 bold in the default font.
    QVERIFY(negrito("A9"));
    // As in listaDatas, rules out the default font being Arial 10 so the check above means
    // something.
    QVERIFY(fonte("A9") != QLatin1String("Arial") || tamanho("A9") != 10.0);
    QCOMPARE(alinha("C9"), QStringLiteral("center"));
    QCOMPARE(alinha("D9"), QStringLiteral("right"));
    QCOMPARE(alinha("B9"), QString());
    linhaTexto(9, {QStringLiteral("Conta"), QStringLiteral("Descrição da Conta"), QStringLiteral("Dia")});
    // The account's name cut to 30 characters.
    QCOMPARE(texto("B11"), QStringLiteral("CARTÃO DE CRÉDITO DA FAMÍLIA I"));
    QCOMPARE(tipo("C11"), QStringLiteral("date"));
    QCOMPARE(alinha("C11"), QStringLiteral("center"));
    // 700 cents show as 7.00; the balance is -7.00, red and bold.
    quantia(QStringLiteral("D11"), 7.0, Vermelho, false);
    quantia(QStringLiteral("F11"), -7.0, Vermelho, true);
    // Data on row 11, the rule on 12, totals on 13.
    QCOMPARE(texto("A13"), QStringLiteral("Totais ->"));
    quantia(QStringLiteral("D13"), 7.0, Vermelho, true);
    quantia(QStringLiteral("F13"), -7.0, Vermelho, true);
}

void TstPlanilhaResumo::gruposContaCategorias()
{
    // Both rows belong to account 1, so one group holds subcategories 5 and 6.
    QVERIFY(grava(dados(13, QStringLiteral("Summary Account in Ascending Order"),
                        {codigo(1, 5, 1, QStringLiteral("RENT"), 1000, 0), codigo(1, 6, 1, QStringLiteral("FOOD"), 0, 500)},
                        QStringLiteral("I"))));
    QCOMPARE(larguras(QStringLiteral("ABCDE")), (QList<double>{20, 58, 15, 15, 16}));
    // The header uses the account look-up, not the row's DESOCO.
    QCOMPARE(texto("A9"), QStringLiteral("Account.:  1  BANCO"));
    linhaTexto(10, {QStringLiteral("Subcateg."), QStringLiteral("Subcategory Description"), QStringLiteral("Debit")});
    QCOMPARE(numero("A12"), 5.0);
    QCOMPARE(alinha("A12"), QStringLiteral("right"));
    // Subcategory 6 has no look-up name, so the row shows DESOCO.
    QCOMPARE(texto("B13"), QStringLiteral("FOOD"));
    QCOMPARE(texto("A14"), QStringLiteral("Account Total ->"));
    // The group balance is -10 + 5 = -5.00.
    quantia(QStringLiteral("E14"), -5.0, Vermelho, true);
    // The grand total follows on row 16 after a rule on row 15.
    QCOMPARE(texto("A16"), QStringLiteral("Total ->"));
}

void TstPlanilhaResumo::listaContaCategoria()
{
    // A description-of-category caption with kind 14 gives the flat seven-column list.
    QVERIFY(grava(dados(14, QStringLiteral("Resumo em Ordem Crescente de Descrição da Categoria"),
                        {codigo(2, 1, 7, QStringLiteral("LAZER"), 0, 12345)})));
    const QString b265(265, QLatin1Char('-'));
    QCOMPARE(texto("A5"), b265);
    QCOMPARE(texto("A8"), b265);
    QCOMPARE(texto("A10"), b265);
    QCOMPARE(texto("A12"), b265);
    QCOMPARE(larguras(QStringLiteral("ABCDEFG")), (QList<double>{20, 42, 15, 43, 21, 21, 22}));
    QVERIFY(mesclas().contains(QStringLiteral("B4:G4")));
    linhaTexto(9, {QStringLiteral("Conta"), QStringLiteral("Descrição da Conta"), QStringLiteral("Categ."),
                   QStringLiteral("Descrição da Categoria"), QStringLiteral("Débito"), QStringLiteral("Crédito"),
                   QStringLiteral("Saldo")});
    QCOMPARE(fonte("D9"), QStringLiteral("Arial"));
    QCOMPARE(alinha("C9"), QStringLiteral("right"));
    QCOMPARE(alinha("D9"), QString());
    // The account name comes from the look-up of account 2, the category name from DESOCO.
    QCOMPARE(texto("B11"), QStringLiteral("CAIXA"));
    QCOMPARE(numero("C11"), 7.0);
    QCOMPARE(alinha("C11"), QStringLiteral("right"));
    QCOMPARE(texto("D11"), QStringLiteral("LAZER"));
    // The zero debit is empty and red, and the 12345-cent credit is 123.45.
    vazia(QStringLiteral("E11"), Vermelho);
    quantia(QStringLiteral("F11"), 123.45, Azul, false);
    quantia(QStringLiteral("G11"), 123.45, Azul, true);
    quantia(QStringLiteral("G13"), 123.45, Azul, true);
}

void TstPlanilhaResumo::gruposCategoriaContas()
{
    // Kind 14: the groups follow the category, its code and name in the header.
    QVERIFY(grava(dados(14, QStringLiteral("Resumo em Ordem Crescente de Categoria"),
                        {codigo(1, 1, 7, QStringLiteral("LAZER"), 100, 0), codigo(2, 1, 7, QStringLiteral("LAZER"), 200, 0),
                         codigo(1, 1, 8, QStringLiteral("OUTROS"), 0, 50)})));
    // The header pairs the category code with nomeCategoria's name.
    QCOMPARE(texto("A9"), QStringLiteral("Categ.   7   LAZER"));
    linhaTexto(10, {QStringLiteral("Conta"), QStringLiteral("Descrição da Conta"), QStringLiteral("Débito")});
    QCOMPARE(texto("B12"), QStringLiteral("BANCO"));
    QCOMPARE(texto("B13"), QStringLiteral("CAIXA"));
    QCOMPARE(texto("A14"), QStringLiteral("Totais Categoria ->"));
    // The group's debits are 1 + 2 = 3.00.
    quantia(QStringLiteral("C14"), 3.0, Vermelho, true);
    // Category 8 has no look-up name, so the header ends in blanks.
    QCOMPARE(texto("A16"), QStringLiteral("Categ.   8   "));
    // The second group's header falls on 16, so its total lands on 20.
    QCOMPARE(texto("A20"), QStringLiteral("Totais Categoria ->"));

    // Kind 13 in Italian: the subcategory's code and name.
    QVERIFY(grava(dados(13, QStringLiteral("Sommario Sottocategoria in Ordine Crescente"),
                        {codigo(1, 5, 1, QStringLiteral("AFFITTO"), 100, 0)}, QStringLiteral("T"))));
    // The header takes ALUGUEL from the look-up, not the row's AFFITTO.
    QCOMPARE(texto("A9"), QStringLiteral("Sottocat.   5   ALUGUEL"));
    QCOMPARE(texto("A13"), QStringLiteral("Sottocategoria Totale ->"));
    QCOMPARE(texto("A15"), QStringLiteral("Totali ->"));
    QCOMPARE(texto("B2"),
             QStringLiteral("Sommario Conto Sottocategoria Debito Credito Saldo dal 01/03/2024 al 31/03/2024"));
}

void TstPlanilhaResumo::saldoPorData()
{
    LinhaResumo a = codigo(1, 1, 1, QStringLiteral("BANCO"), 0, 0);
    a.SALDOMOV = Money::fromCents(0);
    a.SALDOEFE = Money::fromCents(-2500);
    // Kind 16 in Italian with SALDOMOV zero and SALDOEFE -2500 cents.
    QVERIFY(grava(dados(16, PrefixoConta, {a}, QStringLiteral("T"))));
    QCOMPARE(m_livro.value(QStringLiteral("title")).toString(),
             QStringLiteral("Sommario Conto Saldo Data Operazione / Data Efettiva dal "));
    QCOMPARE(larguras(QStringLiteral("ABCD")), (QList<double>{20, 60, 22, 22}));
    linhaTexto(9, {QStringLiteral("Conto"), QStringLiteral("Descrizione Conto"), QStringLiteral("Saldo Data Op."),
                   QStringLiteral("Saldo Data Ef.")});
    QCOMPARE(texto("B11"), QStringLiteral("BANCO"));
    // Here a zero balance is a blue 0.00 in bold, not an empty cell as in kind 17.
    quantia(QStringLiteral("C11"), 0.0, Azul, true);
    quantia(QStringLiteral("D11"), -25.0, Vermelho, true);
    // Row 13 repeats the one row's balances as totals.
    quantia(QStringLiteral("C13"), 0.0, Azul, true);
    quantia(QStringLiteral("D13"), -25.0, Vermelho, true);
    QCOMPARE(alinha("B13"), QStringLiteral("right"));
}

void TstPlanilhaResumo::baixadosNaoBaixados()
{
    // Credit 300 cents and SALDO set to 100 cents; the other amounts are zero.
    LinhaResumo a = codigo(2, 1, 1, QStringLiteral("CAIXA"), 0, 300);
    a.SALDO = Money::fromCents(100);
    a.SALDOMOV = Money::fromCents(0);
    QVERIFY(grava(dados(18, PrefixoConta, {a}, QStringLiteral("F"))));
    // Six columns use the longer 265-dash rules.
    QCOMPARE(texto("A5"), QString(265, QLatin1Char('-')));
    QCOMPARE(larguras(QStringLiteral("ABCDEF")), (QList<double>{20, 31, 21, 21, 21, 21}));
    linhaTexto(9, {QStringLiteral("Compte"), QStringLiteral("Description Compte"), QStringLiteral("Débit Payé/Reçu"),
                   QStringLiteral("Débit Non Payé/Reçu"), QStringLiteral("Crédit Payé/Reçu"),
                   QStringLiteral("Crédit Non Payé/Reçu")});
    // The account code is numeric here but carries no alignment.
    QCOMPARE(numero("A11"), 2.0);
    QCOMPARE(alinha("A11"), QString());
    QCOMPARE(texto("B11"), QStringLiteral("CAIXA"));
    // The 100 cents of SALDO show as 1.00 and the 300 cents of CREDITO as 3.00; zero amounts
    // appear as 0.00 rather than empty cells.
    quantia(QStringLiteral("C11"), 1.0, Vermelho, false);
    quantia(QStringLiteral("D11"), 0.0, Vermelho, false);
    quantia(QStringLiteral("E11"), 0.0, Azul, false);
    quantia(QStringLiteral("F11"), 3.0, Azul, false);
    QCOMPARE(texto("A13"), QStringLiteral("Totaux ->"));
    quantia(QStringLiteral("C13"), 1.0, Vermelho, true);
    quantia(QStringLiteral("F13"), 3.0, Azul, true);
}

// --- empty summaries, no layout, failures ---------------------------------------------------------
void TstPlanilhaResumo::vazios_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<int>("regra");    // the row of the closing rule
    QTest::addColumn<QString>("fim");  // the last column
    // Lists put headings on 9 and a rule on 10, so with no rows the closing rule lands on 11.
    QTest::newRow("list") << 1 << QStringLiteral("Resumo em Ordem Crescente de Dia") << 11 << QStringLiteral("D");
    // A balance caption with kind 13 gives the seven-column account and category list.
    QTest::newRow("account and category list") << 13 << QStringLiteral("Resumo em Ordem Crescente de Saldo") << 11
                                               << QStringLiteral("G");
    // Group layouts write nothing before the first group, so with no rows the rule sits right
    // after the header block.
    QTest::newRow("group") << 13 << PrefixoConta << 9 << QStringLiteral("E");
    // A year caption with kind 12 groups by date.
    QTest::newRow("date groups") << 12 << QStringLiteral("Resumo em Ordem Crescente de Ano") << 9
                                 << QStringLiteral("E");
}

// With no rows each layout still writes the closing rule, merged to its last column, and the
// totals row beneath it.
void TstPlanilhaResumo::vazios()
{
    QFETCH(int, tipo);
    QFETCH(QString, legenda);
    QFETCH(int, regra);
    QFETCH(QString, fim);
    QVERIFY(grava(dados(tipo, legenda, {})));
    const QString r1 = QString::number(regra), r2 = QString::number(regra + 1);
    QVERIFY(texto(QStringLiteral("A") + r1).startsWith(QStringLiteral("-----")));
    // For the list row this is "A11:D11".
    QVERIFY(mesclas().contains(QStringLiteral("A%1:%2%1").arg(r1, fim)));
    QCOMPARE(texto(QStringLiteral("A") + r2), QStringLiteral("Totais ->"));
    // The grand totals are zero amounts: blue, never "-0,00".
    const QString ultima = fim + r2;
    quantia(ultima, 0.0, Azul, true);
    QCOMPARE(m_folha.value(QStringLiteral("maxRow")).toInt(), regra + 1);
    // Lists still show their headings on row 9; group layouts leave row 9 empty with no band.
    if (regra == 11)
        QVERIFY(!texto(QStringLiteral("A9")).isEmpty());
    else
        QCOMPARE(fundo(QStringLiteral("A9")), QString());
}

void TstPlanilhaResumo::legendaSemPalavra()
{
    // The header block and the closing label in A2; nothing else.
    QVERIFY(grava(dados(12, QStringLiteral("Resumo em Ordem Crescente"),
                        {linha(QStringLiteral("2024"), 1, r(100), r(200))})));
    // The closing label lands on A2, inside the header block's rows.
    QCOMPARE(texto("A2"), QStringLiteral("Totais ->"));
    QCOMPARE(texto("B1"), QStringLiteral("FAMILIA SILVA"));
    QCOMPARE(texto("B2"), QString());
    QCOMPARE(fonte("B2"), QStringLiteral("Arial"));
    QCOMPARE(texto("B3"), QStringLiteral("Data Movimento - Valor Realizado"));
    QCOMPARE(texto("A5"), QString(180, QLatin1Char('-')));
    QCOMPARE(texto("A8"), QString(180, QLatin1Char('-')));
    // Nothing is written past the header block, nothing is merged and the workbook has no title.
    QCOMPARE(m_folha.value(QStringLiteral("maxRow")).toInt(), 8);
    QVERIFY(mesclas().isEmpty());
    QVERIFY(m_livro.value(QStringLiteral("title")).toString().isEmpty());
}

void TstPlanilhaResumo::logoIlegivel()
{
    // A logo that is no picture only leaves the picture out.
    const QString ruim = m_pasta.filePath(QStringLiteral("ruim.png"));
    QFile f(ruim);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    DadosPlanilhaResumo d = dados(1, QStringLiteral("Resumo em Ordem Crescente de Dia"), {});
    d.imagemExcel = ruim;
    // Both exports still succeed, just without a picture.
    QVERIFY(grava(d, QStringLiteral("semlogo")));
    QVERIFY(m_livro.value(QStringLiteral("pictures")).toArray().isEmpty());
    d.imagemExcel = m_pasta.filePath(QStringLiteral("nao-existe.png"));
    QVERIFY(grava(d, QStringLiteral("semlogo2")));
    QCOMPARE(texto("B1"), QStringLiteral("FAMILIA SILVA"));
}

void TstPlanilhaResumo::gravacaoRecusada()
{
    // A folder where the file should be: told, nothing left behind, the
    // gauge hidden.
    const QString alvo = m_pasta.filePath(QStringLiteral("pasta.xlsx"));
    QVERIFY(QDir().mkpath(alvo));
    // Kind 1 ignores the caption, so "Dia" still gives the date list.
    const DadosPlanilhaResumo d = dados(1, QStringLiteral("Dia"), {linha(QStringLiteral("01/03/2024"), 1, r(1), r(2))});
    PlanilhaResumo p(d);
    QList<bool> visivel;
    // Only visibility is recorded, to check that the gauge ends hidden.
    p.progresso = [&](int, int, bool v) { visivel << v; };
    QVERIFY(!p.grava(alvo));
    QVERIFY(!p.erro().isEmpty());
    QVERIFY(QFileInfo(alvo).isDir());
    QVERIFY(!visivel.isEmpty() && !visivel.last());
    // Patterns for temporary and backup files that a failed save might leave in the folder.
    const QStringList restos = QDir(m_pasta.path()).entryList({QStringLiteral("*.tmp*"), QStringLiteral("*~*")},
                                                              QDir::Files | QDir::Hidden);
    QVERIFY2(restos.isEmpty(), qPrintable(restos.join(u',')));
}

void TstPlanilhaResumo::daConsultaNoBanco()
{
    // The settings' header text and the registers' names, each code looked
    // up once per export.
    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set CABECALHO = 'CASA DA PRAIA'")));
    QVERIFY(m.executa(QStringLiteral("update or insert into CONTA (CON_CODIGO, CON_NOME) values (4, 'POUPANÇA')")));
    QVERIFY(m.executa(QStringLiteral("update or insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (0, 'SEM CATEGORIA')")));
    QVERIFY(m.executa(QStringLiteral("update or insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (0, 'SEM SUB')")));
    m.outra().close();
    QVERIFY(m.reinicia());
    // DadosPlanilhaDaConsulta takes the language from IdiomaAtual, as the idioma check below
    // confirms.
    IdiomaAtual = QStringLiteral("P");
    ConsultaAtual consulta;
    // Kind 11 with a balance caption gives the flat account and date list.
    consulta.TipoResumo = 11;
    consulta.resumo.legenda = QStringLiteral("Resumo em Ordem Crescente de Saldo");
    consulta.filtroConsultado = filtro();
    consulta.filtroConsultado.contaInicial = consulta.filtroConsultado.contaFinal = QStringLiteral("4");
    consulta.filtroConsultado.subCategoriaInicial = consulta.filtroConsultado.subCategoriaFinal = QStringLiteral("0");
    consulta.filtroConsultado.categoriaInicial = consulta.filtroConsultado.categoriaFinal = QStringLiteral("0");
    // Account 4 appears twice and account 77 once; 77 has no register entry.
    consulta.resumo.linhas = {linha(QStringLiteral("03/2024"), 4, r(100), r(0)),
                              linha(QStringLiteral("04/2024"), 4, r(0), r(100)),
                              linha(QStringLiteral("04/2024"), 77, r(0), r(100))};
    const DadosPlanilhaResumo d = DadosPlanilhaDaConsulta(consulta, m.dm.get());
    QCOMPARE(d.tipo, 11);
    QCOMPARE(d.idioma, QStringLiteral("P"));
    QCOMPARE(d.linhas.size(), 3);
    QVERIFY(grava(d, QStringLiteral("banco")));
    QCOMPARE(texto("B1"), QStringLiteral("CASA DA PRAIA"));
    // "Conta 4  POUPANÇA" has 17 characters, so 63 blanks; the single subcategory 0 is left out
    // and category 0 takes its name from the database.
    QCOMPARE(texto("A6"), QStringLiteral("Conta 4  POUPANÇA") + QString(63, QLatin1Char(' '))
                              + QStringLiteral("Categoria 0 SEM CATEGORIA"));
    QCOMPARE(texto("B11"), QStringLiteral("POUPANÇA"));
    QCOMPARE(texto("B12"), QStringLiteral("POUPANÇA"));
    // An account the register does not have: an empty name, the row written.
    QCOMPARE(texto("B13"), QString());
    // The unknown code is still written as a number.
    QCOMPARE(numero("A13"), 77.0);
}

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TstPlanilhaResumo)
#include "tst_planilharesumo.moc"
