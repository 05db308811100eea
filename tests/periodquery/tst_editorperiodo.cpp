/*
 * Tests the period query's in-place editor as plain functions of the EditorPeriodo namespace, with
 * Qt Test's data-driven slots. Each _data slot fills a table, and its partner runs once per row.
 * The partner builds fields with validos or a stored row with linhaDoLivro, may overwrite one
 * field through campoDaLinha, then calls the function under test and compares its result. A
 * Cadastros stub answers every register look-up from fixed sets and records each one, so tests can
 * assert which registers were asked and how often. Setting falhaBanco turns the stub into a
 * failing database. Each slot builds its own fixtures, so no state carries from one slot to the
 * next.
 */
#include "core/idioma.h"
#include "periodquery/editorperiodo.h"
#include "periodquery/editorperiodotexts.h"

#include <QSet>
#include <QTest>

// The period query's in-place editor without its window: the save's checks
// in their order and in two languages, the unchanged and observation-only
// changes, the amounts between listing and editor, the instalments and the
// previous balance, the field checks and their own look-ups, the texts.
class TstEditorPeriodo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each _data slot before the slot of the same name without the suffix, and runs
    // that slot once for each row it added.
    void verificaGravacao_data();
    void verificaGravacao();
    void alteracao_data();
    void alteracao();
    void valoresPassamPorMoney_data();
    void valoresPassamPorMoney();
    void parcelas_data();
    void parcelas();
    void saldoAnterior_data();
    void saldoAnterior();
    void checaCampos_data();
    void checaCampos();
    void rotuloSubstituir_data();
    void rotuloSubstituir();
    void avisosEContador();
};

using namespace EditorPeriodo;

namespace {

// Registers: accounts 3 and 5, subcategories 0 and 3, categories 0, 1 and 7
// ("VENDAS" and "ALUGUEL"). Every look-up is noted.
struct Cadastros
{
    // Every (register, code) pair the callable was asked for, in call order; tests check its size,
    // the codes and the registers.
    QList<QPair<Cadastro, int>> pesquisas;
    // When true, each look-up returns ok false with the "connection lost" error before any set is
    // consulted, so nothing is found.
    bool falhaBanco = false;

    // The callable captures this, so the Cadastros object must outlive its use; each test keeps
    // the object as a local through every call it passes the callable to.
    Pesquisador pesquisador()
    {
        return [this](Cadastro c, int codigo) {
            // Recorded before the failure check, so even failing look-ups are counted.
            pesquisas.append({c, codigo});
            Pesquisa p;
            if (falhaBanco) {
                p.ok = false;
                p.erro = QStringLiteral("connection lost");
                return p;
            }
            // Static, so the three sets are built once and shared by every call.
            static const QSet<int> contas = {3, 5}, subs = {0, 3}, cats = {0, 1, 7};
            // Any register other than Conta and SubCategoria is checked against the category set.
            const QSet<int> &r = c == Cadastro::Conta ? contas : c == Cadastro::SubCategoria ? subs : cats;
            p.achou = r.contains(codigo);
            // Only found categories get a name: 7 gives "ALUGUEL", while 0 and 1 give "VENDAS".
            if (p.achou && c == Cadastro::Categoria)
                p.nome = codigo == 7 ? QStringLiteral("ALUGUEL") : QStringLiteral("VENDAS");
            return p;
        };
    }
};

// Fields that pass every save check for a new entry: account 3, subcategory 3 and category 7 are
// all registered. The debit/credit and settled words are French for "F" and Portuguese for any
// other language, "E" and "T" included.
Campos validos(const QString &idioma)
{
    Campos c;
    c.conta = QStringLiteral("3");
    c.dataMovimento = QDate(2024, 3, 10);
    c.dataEfetivacao = QDate(2024, 3, 12);
    c.parcelas = QStringLiteral("1");
    c.subCategoria = QStringLiteral("3");
    c.categoria = QStringLiteral("7");
    c.descricao = QStringLiteral("ALUGUEL");
    c.valorPrevisto = QStringLiteral("100,00");
    c.valorRealizado = QStringLiteral("100,00");
    c.debitoCredito = idioma == QLatin1String("F") ? QStringLiteral("DÉBIT") : QStringLiteral("DÉBITO");
    c.baixado = idioma == QLatin1String("F") ? QStringLiteral("NON") : QStringLiteral("NÃO");
    c.observacao = QString();
    return c;
}

// The stored entry that change and copy tests lean on. Its amounts, 123456789 and 5 cents,
// exercise the formatting of large and tiny values, and its observation holds 370 'X' characters.
Linha linhaDoLivro()
{
    Linha l;
    l.existe = true;
    l.sequencia = 41;
    l.conta = 3;
    l.dataMovimento = QDate(2024, 3, 10);
    l.dataEfetivacao = QDate(2024, 3, 12);
    l.subCategoria = 3;
    l.categoria = 7;
    l.descricao = QStringLiteral("ALUGUEL");
    l.valorPrevisto = Money::fromCents(123456789);
    l.valorRealizado = Money::fromCents(5);
    l.debitoCredito = QStringLiteral("D");
    l.baixado = QStringLiteral("N");
    l.observacao = QString(370, QLatin1Char('X'));
    return l;
}

// The text field a test row names by its key; null for another key.
QString *campoDaLinha(Campos &c, const QString &chave)
{
    // Pointers to members keyed by the row's name. "dc" and "dcI" both reach debitoCredito so the
    // rows can be told apart. "data" and "contaPropria" are absent, so they get null and the
    // caller handles them.
    const std::pair<const char *, QString Campos::*> campos[] = {
        {"conta", &Campos::conta},          {"parcelas", &Campos::parcelas},
        {"sub", &Campos::subCategoria},     {"cat", &Campos::categoria},
        {"desc", &Campos::descricao},       {"dc", &Campos::debitoCredito},
        {"dcI", &Campos::debitoCredito},    {"bx", &Campos::baixado},
        {"pre", &Campos::valorPrevisto},    {"rea", &Campos::valorRealizado},
        {"obs", &Campos::observacao}};
    // Linear scan; the first key that matches wins.
    for (const auto &[nome, membro] : campos)
        if (chave == QLatin1String(nome))
            return &(c.*membro);
    // A null pointer tells the caller to change no text field; for example, the empty key of "tudo
    // certo" leaves every field valid.
    return nullptr;
}

} // namespace

// Registering these enums as metatypes lets QTest::addColumn and QFETCH carry them.
Q_DECLARE_METATYPE(Verificacao::Resultado)
Q_DECLARE_METATYPE(Campo)

void TstEditorPeriodo::verificaGravacao_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("mensagem");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<Campo>("foco");

    // One refusal or acceptance case: mensagem 0 means the save must go through, otherwise it is
    // the 1-based column of esperados.
    struct Caso
    {
        const char *nome, *campo, *valor;
        int mensagem;
        Campo foco;
    };
    // In their order: an earlier field's failure wins over a later one.
    const Caso casos[] = {
        {"conta vazia", "conta", "", 1, Campo::Conta},
        {"conta zero", "conta", "0", 1, Campo::Conta},
        {"parcelas zero", "parcelas", "0", 2, Campo::Parcelas},
        {"parcelas vazias", "parcelas", "", 2, Campo::Parcelas},
        {"parcelas 00", "parcelas", "00", 2, Campo::Parcelas},
        {"subcategoria vazia", "sub", "", 3, Campo::SubCategoria},
        {"categoria vazia", "cat", "", 4, Campo::Categoria},
        // Empty boxes and descriptions are refused (not the filled ones).
        {"descricao vazia", "desc", "", 5, Campo::Descricao},
        {"descricao em branco", "desc", "   ", 5, Campo::Descricao},
        {"debito credito vazio", "dc", "", 6, Campo::DebitoCredito},
        {"baixado vazio", "bx", "", 7, Campo::Baixado},
        {"conta nao cadastrada", "conta", "99", 8, Campo::Nenhum},
        {"conta de 12 digitos", "conta", "999999999999", 8, Campo::Nenhum},
        {"subcategoria nao cadastrada", "sub", "42", 8, Campo::Nenhum},
        {"categoria nao cadastrada", "cat", "8", 8, Campo::Nenhum},
        {"categoria que nao e numero", "cat", "1 2", 8, Campo::Nenhum},
        {"tudo certo", "", "", 0, Campo::Nenhum},
        {"subcategoria zero", "sub", "0", 0, Campo::Nenhum},
        {"categoria zero", "cat", "0", 0, Campo::Nenhum},
    };
    // Row 0 holds the Portuguese texts and row 1 the French ones, with "\r" breaking lines. For
    // example, mensagem 8 in French selects "Compte Sous-catégorie\rou Catégorie\rNon Trouvé".
    const char *esperados[2][8] = {
        {"Conta Inválida", "Quantidade de Parcelas Inválida", "Subcategoria Inválida", "Categoria Inválida",
         "Descrição Inválida", "Não Definido DÉBITO ou CRÉDITO", "Não Definido SIM ou NÃO\rPara Baixar ou Baixado",
         "Conta ou Subcategoria ou Categoria \rNão Cadastrada"},
        {"Compte Non Valide", "Montant Non Valide de Fois", "Sous-catégorie Non Valide", "Catégorie Non Valide",
         "Description Non Valide", "Non Défini CRÉDIT ou DÉBIT", "Non Défini OUI ou NON\rà Payé/Reçu",
         "Compte Sous-catégorie\rou Catégorie\rNon Trouvé"}};
    // Every case is added twice, once for "P" and once for "F", with the language prefixed to the
    // row name (e.g. "F conta vazia"), so the order of the checks is proven in both languages.
    for (int l = 0; l < 2; ++l) {
        const QString idioma = l == 0 ? QStringLiteral("P") : QStringLiteral("F");
        for (const Caso &c : casos)
            QTest::addRow("%s %s", qPrintable(idioma), c.nome)
                << idioma << c.campo << c.valor << c.mensagem
                << (c.mensagem ? QString::fromUtf8(esperados[l][c.mensagem - 1]) : QString()) << c.foco;
    }
}

// Starts from valid fields, breaks the one the row names, and expects either a save or a refusal
// that carries the message number, the text and the field to focus.
void TstEditorPeriodo::verificaGravacao()
{
    QFETCH(QString, idioma);
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    QFETCH(int, mensagem);
    QFETCH(QString, texto);
    QFETCH(Campo, foco);

    Campos c = validos(idioma);
    // Inside the if, the pointer named texto hides the fetched column; the later comparison of
    // v.texto uses the fetched column again.
    if (QString *texto = campoDaLinha(c, campo))
        *texto = valor;
    Cadastros cadastros;
    // A new entry: no current row to lean on.
    const Verificacao v = VerificaGravacao(c, QStringLiteral("I"), Linha(), cadastros.pesquisador(), idioma);
    if (mensagem == 0) {
        // Only the accepting rows reach here: "tudo certo" and the zero subcategory and category.
        QCOMPARE(v.resultado, Verificacao::Grava);
        QVERIFY(!v.soObservacao);
        // Codes of 0 are never looked up.
        for (const auto &p : std::as_const(cadastros.pesquisas))
            QVERIFY(p.second != 0);
        return;
    }
    // Message 8, the register failure, is the only one that focuses no field (Campo::Nenhum).
    QCOMPARE(v.resultado, Verificacao::Recusa);
    QCOMPARE(v.mensagem, mensagem);
    QCOMPARE(v.texto, texto);
    QCOMPARE(v.foco, foco);
    // The checks before the look-ups make none.
    if (mensagem < 8)
        QVERIFY(cadastros.pesquisas.isEmpty());
}

// Each row names one change to a stored entry and the expected outcome; "data" and "contaPropria"
// are handled by the test itself, not by campoDaLinha.
void TstEditorPeriodo::alteracao_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<Verificacao::Resultado>("resultado");
    QTest::addColumn<bool>("soObservacao");

    QTest::newRow("nada muda") << "" << "" << Verificacao::NadaMudou << false;
    // The stored 123456789 cents reads as 1234567,89, so typing that same amount counts as no
    // change.
    QTest::newRow("valor com um decimal igual") << "pre" << "1234567,89" << Verificacao::NadaMudou << false;
    // ",05" equals the stored 5 cents, so amounts are compared by value, not by their text.
    QTest::newRow("valor realizado sem zeros") << "rea" << ",05" << Verificacao::NadaMudou << false;
    // The stored "D" still matches the French "DEBIT" while the editor runs in Portuguese.
    QTest::newRow("palavras em outra lingua") << "dcI" << "DEBIT" << Verificacao::NadaMudou << false;
    // Only the observation differs from the stored row, so the save goes ahead and is flagged as
    // observation-only.
    QTest::newRow("so observacao") << "obs" << "NOVA" << Verificacao::Grava << true;
    QTest::newRow("valor") << "pre" << "1234567,80" << Verificacao::Grava << false;
    // A trailing space in the description counts as a change.
    QTest::newRow("descricao") << "desc" << "ALUGUEL " << Verificacao::Grava << false;
    QTest::newRow("credito") << "dc" << "CRÉDITO" << Verificacao::Grava << false;
    QTest::newRow("baixado") << "bx" << "SIM" << Verificacao::Grava << false;
    // Moves the effective date one day later.
    QTest::newRow("data") << "data" << "" << Verificacao::Grava << false;
    // The entry's own account passes though the register lacks it.
    QTest::newRow("conta propria fora do cadastro") << "contaPropria" << "" << Verificacao::Grava << true;
}

// Builds the fields from the stored row itself, so every untouched field matches it exactly.
void TstEditorPeriodo::alteracao()
{
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    QFETCH(Verificacao::Resultado, resultado);
    QFETCH(bool, soObservacao);

    Linha l = linhaDoLivro();
    Campos c = CamposDaLinha(l, QStringLiteral("P"));
    if (QString *texto = campoDaLinha(c, campo))
        *texto = valor;
    else if (campo == QLatin1String("data"))
        c.dataEfetivacao = c.dataEfetivacao.addDays(1);
    else if (campo == QLatin1String("contaPropria")) {
        l.conta = 77;
        c.conta = QStringLiteral("77");
        c.observacao = QStringLiteral("OUTRA");
    }
    Cadastros cadastros;
    // Mode "A" against the stored row, in Portuguese.
    const Verificacao v = VerificaGravacao(c, QStringLiteral("A"), l, cadastros.pesquisador(), QStringLiteral("P"));
    QCOMPARE(v.resultado, resultado);
    QCOMPARE(v.soObservacao, soObservacao);
    // An unchanged entry is recognised before any look-up.
    if (resultado == Verificacao::NadaMudou)
        QVERIFY(cadastros.pesquisas.isEmpty());
    // In every row the account equals the stored one, so Conta must never appear among the
    // look-ups.
    for (const auto &p : std::as_const(cadastros.pesquisas))
        QVERIFY2(p.first != Cadastro::Conta, "the entry's own account is not looked up");
}

// Amounts from zero up to 99999999999 cents, i.e. 999999999,99.
void TstEditorPeriodo::valoresPassamPorMoney_data()
{
    QTest::addColumn<qint64>("centavos");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("cinco centavos") << qint64(5);
    QTest::newRow("milhares") << qint64(123456);
    QTest::newRow("milhoes") << qint64(123456789);
    QTest::newRow("bilhoes") << qint64(99999999999);
}

void TstEditorPeriodo::valoresPassamPorMoney()
{
    QFETCH(qint64, centavos);
    Linha l = linhaDoLivro();
    l.valorPrevisto = Money::fromCents(centavos);
    l.valorRealizado = Money::fromCents(centavos);
    // Language "I" for the field texts; the amounts must come back out of these texts unchanged.
    const Campos c = CamposDaLinha(l, QStringLiteral("I"));
    // The editor shows no thousands separator, so nothing reads a point.
    QVERIFY(!c.valorPrevisto.contains(QLatin1Char('.')));
    // A copy (mode "D") and a change (mode "A") store the same amount.
    for (const char *modo : {"D", "A"}) {
        const QList<Lancamento::Parcela> plano =
            Parcelas(c, QLatin1String(modo), false, QDate(2024, 5, 1), QDate(2024, 5, 2), QStringLiteral("I"));
        const Lancamento::Gravacao g = MontaGravacao(c, QLatin1String(modo), l, plano);
        QCOMPARE(g.valorPrevisto.cents(), centavos);
        QCOMPARE(g.valorRealizado.cents(), centavos);
    }
    // The duplicate dialog's values win over the row's where given.
    const QList<Lancamento::Parcela> plano =
        Parcelas(c, QStringLiteral("D"), false, QDate(2024, 5, 1), QDate(2024, 5, 2), QStringLiteral("P"));
    const Lancamento::Gravacao g =
        MontaGravacao(c, QStringLiteral("D"), l, plano, Money::fromCents(250000), std::nullopt);
    QCOMPARE(g.valorPrevisto.cents(), qint64(250000));
    QCOMPARE(g.valorRealizado.cents(), centavos);
    // A copy is written as an insertion.
    QCOMPARE(g.modo, Lancamento::Modo::Inclusao);
    // The copy is a single instalment dated 01/05/2024 and 02/05/2024, the dialog's dates rather
    // than the fields'.
    QCOMPARE(plano.size(), 1);
    QCOMPARE(plano.first().dataMovimento, QDate(2024, 5, 1));
    QCOMPARE(plano.first().dataEfetivacao, QDate(2024, 5, 2));
}

void TstEditorPeriodo::parcelas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<QDate>("movimento");
    QTest::addColumn<QDate>("efetivacao");
    // Only the first, second and last descriptions are checked; the date lists cover every
    // instalment.
    QTest::addColumn<QStringList>("descricoes");   // first, second, last
    QTest::addColumn<QList<QDate>>("datasMovimento");
    QTest::addColumn<QList<QDate>>("datasEfetivacao");

    // Starting on 31/01/2024, each instalment falls on its month's last day, including 29/02 in
    // the leap year.
    const QList<QDate> fimDeMes = {QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30),
                                   QDate(2024, 5, 31), QDate(2024, 6, 30), QDate(2024, 7, 31), QDate(2024, 8, 31),
                                   QDate(2024, 9, 30), QDate(2024, 10, 31), QDate(2024, 11, 30),
                                   QDate(2024, 12, 31)};
    // A series from the 30th of a 30-day month ends every month.
    const QList<QDate> dia30 = {QDate(2024, 4, 30), QDate(2024, 5, 31), QDate(2024, 6, 30), QDate(2024, 7, 31),
                                QDate(2024, 8, 31), QDate(2024, 9, 30), QDate(2024, 10, 31), QDate(2024, 11, 30),
                                QDate(2024, 12, 31), QDate(2025, 1, 31), QDate(2025, 2, 28), QDate(2025, 3, 31)};
    // Twelve instalments from 31/01 and 30/04/2024. The effective series shows the 30th of a
    // 30-day month jumping to 31/05 rather than 30/05. In Portuguese each description gets a "n/12
    // PARC" suffix.
    QTest::newRow("doze com sufixo P") << "P" << true << "12" << QDate(2024, 1, 31) << QDate(2024, 4, 30)
                                       << QStringList{"ALUGUEL 1/12 PARC", "ALUGUEL 2/12 PARC", "ALUGUEL 12/12 PARC"}
                                       << fimDeMes << dia30;
    QTest::newRow("doze com sufixo F") << "F" << true << "12" << QDate(2024, 1, 31) << QDate(2024, 4, 30)
                                       << QStringList{"ALUGUEL 1/12 MOIS", "ALUGUEL 2/12 MOIS", "ALUGUEL 12/12 MOIS"}
                                       << fimDeMes << dia30;
    // Without numbering the description is only trimmed, and the language "E" adds nothing.
    QTest::newRow("doze sem sufixo") << "E" << false << "12" << QDate(2024, 1, 31) << QDate(2024, 4, 30)
                                     << QStringList{"ALUGUEL", "ALUGUEL", "ALUGUEL"} << fimDeMes << dia30;
    // The 29th of November is not a month's end, so the series keeps day 29 into January 2024 and
    // day 15 for the effective dates, crossing the year.
    QTest::newRow("virada de ano") << "T" << true << "3" << QDate(2023, 11, 29) << QDate(2023, 12, 15)
                                   << QStringList{"ALUGUEL 1/3 RATA", "ALUGUEL 2/3 RATA", "ALUGUEL 3/3 RATA"}
                                   << QList<QDate>{QDate(2023, 11, 29), QDate(2023, 12, 29), QDate(2024, 1, 29)}
                                   << QList<QDate>{QDate(2023, 12, 15), QDate(2024, 1, 15), QDate(2024, 2, 15)};
}

void TstEditorPeriodo::parcelas()
{
    QFETCH(QString, idioma);
    QFETCH(bool, numero);
    QFETCH(QString, quantidade);
    QFETCH(QDate, movimento);
    QFETCH(QDate, efetivacao);
    QFETCH(QStringList, descricoes);
    QFETCH(QList<QDate>, datasMovimento);
    QFETCH(QList<QDate>, datasEfetivacao);

    Campos c = validos(idioma);
    // Spaces around the description must be trimmed in every instalment.
    c.descricao = QStringLiteral("  ALUGUEL ");
    c.parcelas = quantidade;
    c.dataMovimento = movimento;
    c.dataEfetivacao = efetivacao;
    // Empty dialog dates for a new entry; the series starts from the fields' own dates.
    const QList<Lancamento::Parcela> plano = Parcelas(c, QStringLiteral("I"), numero, {}, {}, idioma);
    // One instalment per unit of the quantity field, e.g. "12" gives 12.
    QCOMPARE(plano.size(), quantidade.toInt());
    QCOMPARE(plano.first().descricao, descricoes.at(0));
    QCOMPARE(plano.at(1).descricao, descricoes.at(1));
    QCOMPARE(plano.last().descricao, descricoes.at(2));
    for (int i = 0; i < plano.size(); ++i) {
        QCOMPARE(plano.at(i).dataMovimento, datasMovimento.at(i));
        QCOMPARE(plano.at(i).dataEfetivacao, datasEfetivacao.at(i));
    }
    // A change writes the one entry whatever the field says.
    QCOMPARE(Parcelas(c, QStringLiteral("A"), numero, {}, {}, idioma).size(), 1);
}

// Whether an instalment before the period start means the previous balance must be recalculated,
// judged by the movement date or the effective date.
void TstEditorPeriodo::saldoAnterior_data()
{
    QTest::addColumn<QDate>("movimento");
    QTest::addColumn<QDate>("efetivacao");
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<bool>("porMovimento");
    QTest::addColumn<bool>("recalcula");
    // The period starts on 01/03/2024.
    QTest::newRow("todas dentro") << QDate(2024, 3, 5) << QDate(2024, 3, 5) << 3 << true << false;
    // Three monthly instalments from 20/02: only the first is before 01/03, and that is enough.
    QTest::newRow("so a primeira antes") << QDate(2024, 2, 20) << QDate(2024, 3, 20) << 3 << true << true;
    QTest::newRow("antes pela efetivacao") << QDate(2024, 3, 20) << QDate(2024, 2, 20) << 1 << false << true;
    // The movement date is before the period, but the basis is the effective date 20/03, so
    // nothing is recalculated.
    QTest::newRow("movimento antes, base efetivacao") << QDate(2024, 2, 20) << QDate(2024, 3, 20) << 2 << false
                                                      << false;
}

void TstEditorPeriodo::saldoAnterior()
{
    QFETCH(QDate, movimento);
    QFETCH(QDate, efetivacao);
    QFETCH(int, quantidade);
    QFETCH(bool, porMovimento);
    QFETCH(bool, recalcula);
    Campos c = validos(QStringLiteral("P"));
    c.dataMovimento = movimento;
    c.dataEfetivacao = efetivacao;
    c.parcelas = QString::number(quantidade);
    // An insertion with no numbering, split into the row's quantity of instalments.
    const QList<Lancamento::Parcela> plano = Parcelas(c, QStringLiteral("I"), false, {}, {}, QStringLiteral("P"));
    QCOMPARE(RecalculaSaldoAnterior(plano, porMovimento, QDate(2024, 3, 1)), recalcula);
    // A copy: the dialog's dates decide.
    const QList<Lancamento::Parcela> copia =
        Parcelas(c, QStringLiteral("D"), false, QDate(2024, 2, 1), QDate(2024, 2, 1), QStringLiteral("P"));
    // The copy is dated 01/02/2024 by the dialog, before the period, so it recalculates on either
    // basis.
    QVERIFY(RecalculaSaldoAnterior(copia, porMovimento, QDate(2024, 3, 1)));
}

void TstEditorPeriodo::checaCampos_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("textoCampo");
    QTest::addColumn<QString>("novaDescricao");
    QTest::addColumn<int>("pesquisas");

    // The result constants are stored as ints so they fit the int column.
    const int P = ChecagemCampo::Pesquisa, A = ChecagemCampo::Aceito, R = ChecagemCampo::Recusado;
    // The current row: account 3, subcategory 3, category 7 (the filter's
    // initial account is 8, a register that lacks it).
    QTest::newRow("conta vazia abre a pesquisa") << "conta" << "I" << "" << "" << P << "" << "" << "" << 0;
    // "8" equals the filter's initial account passed to ChecaConta, so it is accepted without a
    // look-up although the register lacks it.
    QTest::newRow("conta inicial do filtro sem pesquisa") << "conta" << "I" << "8" << "" << A << "" << "" << "" << 0;
    // In a change, the entry's own account 3 passes without a look-up.
    QTest::newRow("conta do lancamento alterado") << "conta" << "A" << "3" << "" << A << "" << "" << "" << 0;
    QTest::newRow("conta cadastrada") << "conta" << "I" << "5" << "" << A << "" << "" << "" << 1;
    QTest::newRow("conta nao cadastrada") << "conta" << "A" << "9" << "" << R << "Conta Não Cadastrada" << ""
                                          << "" << 1;
    // This 11-digit text is refused with the account message before any look-up.
    QTest::newRow("conta que nao e numero") << "conta" << "I" << "99999999999" << "" << R << "Conta Não Cadastrada"
                                            << "" << "" << 0;
    QTest::newRow("sub zero") << "sub" << "I" << "0" << "" << A << "" << "" << "" << 0;
    QTest::newRow("sub do lancamento") << "sub" << "A" << "3" << "" << A << "" << "" << "" << 0;
    // A refused new subcategory resets the field text to "0".
    QTest::newRow("sub nova nao cadastrada") << "sub" << "I" << "42" << "" << R << "Subcategoria Não Cadastrada"
                                             << "0" << "" << 1;
    // In a change, a refused subcategory resets the field to the entry's own 3.
    QTest::newRow("sub alterada nao cadastrada volta a do lancamento")
        << "sub" << "A" << "42" << "" << R << "Subcategoria Não Cadastrada" << "3" << "" << 1;
    // Category 0 fills an empty description with "SEM CATEGORIA" without a look-up; with "LUZ"
    // already there, nothing is filled.
    QTest::newRow("cat zero preenche") << "cat" << "I" << "0" << "" << A << "" << "" << "SEM CATEGORIA" << 0;
    QTest::newRow("cat zero nao sobrescreve") << "cat" << "I" << "0" << "LUZ" << A << "" << "" << QString() << 0;
    // Category 1 is looked up once and its register name fills the empty description.
    QTest::newRow("cat preenche o nome") << "cat" << "I" << "1" << "" << A << "" << "" << "VENDAS" << 1;
    QTest::newRow("cat nao sobrescreve") << "cat" << "I" << "1" << "LUZ" << A << "" << "" << QString() << 1;
    // The entry's own category with a description needs no look-up; with an empty description it
    // is looked up once to fetch "ALUGUEL".
    QTest::newRow("cat do lancamento com descricao") << "cat" << "A" << "7" << "LUZ" << A << "" << "" << QString()
                                                     << 0;
    QTest::newRow("cat do lancamento sem descricao") << "cat" << "A" << "7" << "" << A << "" << "" << "ALUGUEL"
                                                     << 1;
    QTest::newRow("cat nao cadastrada") << "cat" << "I" << "8" << "" << R << "Categoria Não Cadastrada" << ""
                                        << "" << 1;
}

void TstEditorPeriodo::checaCampos()
{
    QFETCH(QString, campo);
    QFETCH(QString, modo);
    QFETCH(QString, texto);
    QFETCH(QString, descricao);
    QFETCH(int, resultado);
    QFETCH(QString, mensagem);
    QFETCH(QString, textoCampo);
    QFETCH(QString, novaDescricao);
    QFETCH(int, pesquisas);

    Cadastros cadastros;
    const Linha l = linhaDoLivro();
    const QString id = QStringLiteral("P");
    ChecagemCampo c;
    // The register each check is expected to consult, so every recorded look-up can be matched
    // against it.
    Cadastro proprio = Cadastro::Conta;
    if (campo == QLatin1String("conta")) {
        // "8" is the filter's initial account in every account row.
        c = ChecaConta(texto, modo, QStringLiteral("8"), l, cadastros.pesquisador(), id);
    } else if (campo == QLatin1String("sub")) {
        proprio = Cadastro::SubCategoria;
        c = ChecaSubCategoria(texto, modo, l, cadastros.pesquisador(), id);
    } else {
        proprio = Cadastro::Categoria;
        c = ChecaCategoria(texto, modo, l, descricao, cadastros.pesquisador(), id);
    }
    QCOMPARE(int(c.resultado), resultado);
    QCOMPARE(c.mensagem, mensagem);
    // The reset field text is checked only for refusals.
    if (resultado == ChecagemCampo::Recusado)
        QCOMPARE(c.texto, textoCampo);
    // Nothing to fill leaves the description as it stands (a null text).
    if (novaDescricao.isEmpty())
        QVERIFY(c.descricao.isNull());
    else
        QCOMPARE(c.descricao, novaDescricao);
    // Each check looks up its own register, never reading another's result.
    QCOMPARE(cadastros.pesquisas.size(), pesquisas);
    for (const auto &p : std::as_const(cadastros.pesquisas))
        QCOMPARE(p.first, proprio);

    // A database that cannot answer refuses with its own text, no message.
    if (pesquisas > 0) {
        Cadastros semBanco;
        semBanco.falhaBanco = true;
        const ChecagemCampo e = campo == QLatin1String("conta")
                                    ? ChecaConta(texto, modo, QStringLiteral("8"), l, semBanco.pesquisador(), id)
                                : campo == QLatin1String("sub")
                                    ? ChecaSubCategoria(texto, modo, l, semBanco.pesquisador(), id)
                                    : ChecaCategoria(texto, modo, l, descricao, semBanco.pesquisador(), id);
        QCOMPARE(int(e.resultado), int(ChecagemCampo::Recusado));
        QCOMPARE(e.erro, QStringLiteral("connection lost"));
        QVERIFY(e.mensagem.isEmpty());
    }
}

// esquerda and esquerdaRotulo are the expected position values; -1 for Portuguese and English rows
// and 256 for the others.
void TstEditorPeriodo::rotuloSubstituir_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<int>("esquerda");
    QTest::addColumn<int>("esquerdaRotulo");
    QTest::newRow("P inicio") << "P" << "*..." << "Inserir no início" << 342 << -1;
    // Surrounding blanks are ignored, so "  ...*  " still counts as ending with a star and gives
    // the insert-at-end label.
    QTest::newRow("P fim com brancos") << "P" << "  ...*  " << "Inserir no final" << 338 << -1;
    // A star at both ends, or none at all as in the French row, gives the replace label.
    QTest::newRow("P outro") << "P" << "*...*" << "Substituir por" << 332 << -1;
    QTest::newRow("I fim") << "I" << "...*" << "Insert at end" << 330 << -1;
    QTest::newRow("E inicio") << "E" << "*..." << "Ingresar al principio" << 376 << 256;
    QTest::newRow("F outro") << "F" << "ALUGUEL" << "Remplacer par" << 347 << 256;
    QTest::newRow("T fim") << "T" << "...*" << "Inserire alla fine" << 355 << 256;
}

void TstEditorPeriodo::rotuloSubstituir()
{
    QFETCH(QString, idioma);
    QFETCH(QString, texto);
    QFETCH(QString, rotulo);
    QFETCH(int, esquerda);
    QFETCH(int, esquerdaRotulo);
    const RotuloSubstituirPor r = RotuloSubstituir(texto, idioma);
    QCOMPARE(r.rotulo, rotulo);
    QCOMPARE(r.esquerdaCampo, esquerda);
    QCOMPARE(r.esquerdaRotulo, esquerdaRotulo);
    // Every label comes with a non-empty tip.
    QVERIFY(!r.dica.isEmpty());
}

void TstEditorPeriodo::avisosEContador()
{
    // The period is 01/03/2024 to 31/03/2024; both bounds count as inside, so they give a null
    // warning.
    const QDate i(2024, 3, 1), f(2024, 3, 31);
    QVERIFY(AvisoPeriodo(true, QDate(2024, 3, 1), i, f, QStringLiteral("P")).isNull());
    QVERIFY(AvisoPeriodo(false, QDate(2024, 3, 31), i, f, QStringLiteral("P")).isNull());
    // true selects the movement-date warning and false the effective-date one, each in the
    // requested language.
    QCOMPARE(AvisoPeriodo(true, QDate(2024, 2, 29), i, f, QStringLiteral("P")),
             QStringLiteral("Data Movimento Fora do Período"));
    QCOMPARE(AvisoPeriodo(false, QDate(2024, 4, 1), i, f, QStringLiteral("E")),
             QStringLiteral("Fecha de Efectiva Fuera\rdel período solicitado"));
    // The Spanish title of the warnings keeps its accents.
    QCOMPARE(EditorPeriodoTexts::TituloAvisoPeriodo.em(QStringLiteral("E")), QStringLiteral("Atencíón"));
    QCOMPARE(RotuloDescricao(QString(), QStringLiteral("P")), QStringLiteral("Descrição Lançamento"));
    // "ÁGUA" counts as 4 of 100 characters, the accented letter counting as one.
    QCOMPARE(RotuloDescricao(QStringLiteral("ÁGUA"), QStringLiteral("F")),
             QStringLiteral("Description (4/100 Caractères)"));
    QCOMPARE(LegendaAba(QStringLiteral("A"), QStringLiteral("T")), QStringLiteral("Modifica Operazione"));
    QCOMPARE(LegendaAba(QStringLiteral("I"), QStringLiteral("I")), QStringLiteral("New Transaction"));
    // Mode "D" has no tab caption, so a null string comes back.
    QVERIFY(LegendaAba(QStringLiteral("D"), QStringLiteral("P")).isNull());
}

// Builds main without a GUI application; including the moc output is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstEditorPeriodo)
#include "tst_editorperiodo.moc"
