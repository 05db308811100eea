// The summary spreadsheet at the size a book of 1,000,000 entries gives it,
// against the same cells written with bare libxlsxwriter calls:
//
// - kind 10 (per account and day) as built by its button, the sort caption
//   naming the account: the account groups of dates;
// - kind 13 (per account and subcategory) sorted by its balance: the
//   account and category list.
//
//   bench_planilharesumo [entries]   (default 1000000)
//
// The rows are made in memory in the number EntryGenerator's book has at
// that size (its 9 accounts, its days over ten years, its subcategories 0
// to 9): every account has entries on every day once the book holds about
// thirty entries per account and day, so the summary has one row per pair
// the entries fill; the sums come from the same kind of random amounts.
// The summary builder itself is not timed here.
//
// Both sides write the file the way every output file of the program is
// written (a temporary name in the target folder, flushed to disk, then
// renamed over the target): the bare side does it around libxlsxwriter, so
// the ratio is that of the cells, not of the save's flush, which at the
// few rows of kind 13 would weigh more than the sheet itself.
//
// Each side is timed as the first call in a fresh process (the median of
// five pairs of processes, taking turns; bench_planilharesumo --first
// <side> <entries>) and as the best of five later calls in one process,
// the rounds taking turns. It exits with 1 when a ratio is over 1.5.

#include "bench/mediana.h"
#include "core/money.h"
#include "platform/outputfile.h"
#include "summaries/planilharesumo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

// The book's shape: 9 accounts, 3650 days from the first day, and subcategories 0 to 9.
constexpr int Contas = 9;
constexpr int Dias = 3650;
constexpr int SubCategorias = 10;

QString nomeConta(int c)
{
    return QStringLiteral("CONTA %1").arg(c);
}

// The summary of a book of n entries: which pairs have entries and their sums.
QList<LinhaResumo> resumo(int tipo, int entradas)
{
    const bool porDia = tipo == 10;
    const int chaves = porDia ? Dias : SubCategorias;
    // Sums sit in flat vectors indexed by account * keys + key: account 2, subcategory 5 with 10
    // keys gives index 25.
    std::vector<qint64> debito(size_t(Contas * chaves)), credito(size_t(Contas * chaves));
    std::vector<bool> tem(size_t(Contas * chaves));
    // The fixed seed makes every process build the same rows, so child processes and both sides
    // time identical cells.
    QRandomGenerator rng(1234);
    for (int i = 0; i < entradas; ++i) {
        const int conta = int(rng.bounded(Contas));
        const int chave = int(rng.bounded(chaves));
        // Amounts are 1 to 499,999 cents; a million of them sum to at most about 5e11 cents, far
        // inside qint64.
        const qint64 centavos = rng.bounded(1, 500000);
        const size_t k = size_t(conta * chaves + chave);
        // A pair counts as filled even when its debits and credits cancel, so a zero balance still
        // gets a row.
        tem[k] = true;
        (rng.bounded(2) ? debito : credito)[k] += centavos;
    }
    QList<LinhaResumo> linhas;
    const QDate inicio(2015, 1, 1);
    // Rows come out account by account, key by key, skipping untouched pairs; the grouped writer
    // in nua relies on this account order.
    for (int conta = 0; conta < Contas; ++conta)
        for (int chave = 0; chave < chaves; ++chave) {
            const size_t k = size_t(conta * chaves + chave);
            if (!tem[k])
                continue;
            LinhaResumo l;
            l.CONTA = conta + 1;
            if (porDia) {
                // Key k becomes day k after the first day, stored as display text and as a
                // sortable yyyyMMdd text.
                const QDate d = inicio.addDays(chave);
                l.DIAMESANO = d.toString(QStringLiteral("dd/MM/yyyy"));
                l.DATORD = d.toString(QStringLiteral("yyyyMMdd"));
            } else {
                l.SUBCATEG = chave;
                l.DESOCO = QStringLiteral("SUB %1").arg(chave);
            }
            l.DEBITO = Money::fromCents(debito[k]);
            l.CREDITO = Money::fromCents(credito[k]);
            // The balance is credit minus debit: 3000 cents credited and 4500 debited give -15.00.
            l.SALDO = Money::fromCents(credito[k] - debito[k]);
            linhas << l;
        }
    // stable_sort keeps the account-then-subcategory order among rows of equal balance.
    if (!porDia) // sorted by the balance, as after a click on its title
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const LinhaResumo &a, const LinhaResumo &b) { return *a.SALDO < *b.SALDO; });
    return linhas;
}

// Fills the inputs PlanilhaResumo takes for a kind, with the filter spanning accounts 1 to 9 over
// ten years; only the rows depend on the entry count.
DadosPlanilhaResumo dados(int tipo, int entradas)
{
    DadosPlanilhaResumo d;
    d.idioma = QStringLiteral("P");
    d.tipo = tipo;
    d.legenda = tipo == 10 ? QStringLiteral("Resumo em Ordem Crescente de Conta")
                           : QStringLiteral("Resumo em Ordem Crescente de Saldo");
    d.filtro.contaInicial = QStringLiteral("1");
    d.filtro.contaFinal = QStringLiteral("9");
    d.filtro.dataInicial = QDate(2015, 1, 1);
    d.filtro.dataFinal = QDate(2024, 12, 31);
    // The chained assignment gives each of the three word lists four empty strings.
    d.filtro.contendo = d.filtro.ou = d.filtro.exceto = QStringList(4, QString());
    d.linhas = resumo(tipo, entradas);
    d.cabecalho = QStringLiteral("FAMILIA SILVA");
    d.nomeConta = nomeConta;
    d.nomeSubCategoria = [](int c) { return QStringLiteral("SUB %1").arg(c); };
    d.nomeCategoria = [](int c) { return QStringLiteral("CATEGORIA %1").arg(c); };
    return d;
}

// Times the sheet's construction and save together; a failed save prints the sheet's error, but
// the elapsed time is still returned.
double nossa(const DadosPlanilhaResumo &d, const QString &arquivo)
{
    QElapsedTimer t;
    t.start();
    PlanilhaResumo p(d);
    if (!p.grava(arquivo))
        std::fprintf(stderr, "%s\n", qPrintable(p.erro()));
    return t.nsecsElapsed() / 1e6;
}

// --- the same cells through bare libxlsxwriter ----------------------------------------------
struct Formatos
{
    lxw_workbook *book;
    // Each call adds a new format to the workbook: size 0 keeps the default font, a negative
    // colour sets none, a null number format sets none, and cinza adds a solid gray fill.
    lxw_format *novo(double tamanho, bool negrito, lxw_format_alignments alinha, int cor, const char *numero,
                     bool cinza = false)
    {
        lxw_format *f = workbook_add_format(book);
        if (tamanho > 0) {
            format_set_font_name(f, "Arial");
            format_set_font_size(f, tamanho);
        }
        if (negrito)
            format_set_bold(f);
        if (alinha != LXW_ALIGN_NONE)
            format_set_align(f, alinha);
        if (cor >= 0)
            format_set_font_color(f, lxw_color_t(cor));
        if (numero)
            format_set_num_format(f, numero);
        if (cinza) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, 0xC0C0C0);
        }
        return f;
    }
};

// libxlsxwriter takes UTF-8 char strings; the returned array lives until the end of the full
// expression, so constData() stays valid for the call it is passed to.
QByteArray u(const QString &s)
{
    return s.toUtf8();
}

// Writes the same layout cell by cell: eight header rows, the body for the kind, then a dash line
// and the grand totals, all inside the timing.
double nua(const DadosPlanilhaResumo &d, const QString &arquivo)
{
    QElapsedTimer t;
    t.start();
    const bool grupos = d.tipo == 10;
    // Kind 10 spans columns 0 to 3 and kind 13 columns 0 to 6; the dash line is 180 or 265
    // characters wide to match.
    const int ultima = grupos ? 3 : 6;
    const QByteArray tracos(grupos ? 180 : 265, '-');
    OutputFile saida(arquivo);
    // libxlsxwriter writes to OutputFile's temporary path; the target is only replaced at commit.
    lxw_workbook *book = workbook_new(saida.temporaryPath().toLocal8Bit().constData());
    lxw_worksheet *ws = workbook_add_worksheet(book, "Plan1");
    Formatos F{book};
    lxw_format *titulo = F.novo(14, true, LXW_ALIGN_NONE, -1, nullptr);
    lxw_format *arial10 = F.novo(10, false, LXW_ALIGN_NONE, -1, nullptr);
    lxw_format *data = F.novo(0, false, LXW_ALIGN_CENTER, -1, "dd/mm/yyyy");
    lxw_format *codigo = F.novo(0, false, LXW_ALIGN_RIGHT, -1, "0");
    lxw_format *vermelho = F.novo(0, false, LXW_ALIGN_RIGHT, 0xFF0000, "#,##0.00");
    lxw_format *azul = F.novo(0, false, LXW_ALIGN_RIGHT, 0x0000FF, "#,##0.00");
    lxw_format *vermelhoN = F.novo(0, true, LXW_ALIGN_RIGHT, 0xFF0000, "#,##0.00");
    lxw_format *azulN = F.novo(0, true, LXW_ALIGN_RIGHT, 0x0000FF, "#,##0.00");
    lxw_format *direita = F.novo(0, false, LXW_ALIGN_RIGHT, -1, nullptr);
    lxw_format *cinza = F.novo(0, false, LXW_ALIGN_NONE, -1, nullptr, true);
    lxw_format *cinzaCentro = F.novo(0, false, LXW_ALIGN_CENTER, -1, nullptr, true);
    lxw_format *cinzaDireita = F.novo(0, false, LXW_ALIGN_RIGHT, -1, nullptr, true);

    worksheet_set_selection(ws, 0, 1, 0, 1);
    const std::vector<double> larguras = grupos ? std::vector<double>{20, 35, 35, 36}
                                                : std::vector<double>{20, 42, 15, 43, 21, 21, 22};
    for (size_t i = 0; i < larguras.size(); ++i)
        worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), larguras[i], nullptr);
    const ConsultaAtual::Filtro &f = d.filtro;
    // Rows 0 to 3 merge from column 1 and rows 4 to 7 from column 0; rows 4 and 7 are dash lines
    // framing the range and word lines.
    worksheet_merge_range(ws, 0, 1, 0, lxw_col_t(ultima), u(d.cabecalho).constData(), titulo);
    worksheet_merge_range(ws, 1, 1, 1, lxw_col_t(ultima),
                          u((grupos ? QStringLiteral("Resumo de Conta Dia Débito Crédito Saldo de ")
                                    : QStringLiteral("Resumo de Conta Subcategoria Débito Crédito Saldo de "))
                            + f.dataInicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ")
                            + f.dataFinal.toString(QStringLiteral("dd/MM/yyyy")))
                              .constData(),
                          arial10);
    worksheet_merge_range(ws, 2, 1, 2, lxw_col_t(ultima), u(LinhaBaseResumo(f, d.idioma)).constData(), nullptr);
    worksheet_merge_range(ws, 3, 1, 3, lxw_col_t(ultima), u(LegendaOrdemResumo(d.legenda, d.idioma)).constData(),
                          nullptr);
    worksheet_merge_range(ws, 4, 0, 4, lxw_col_t(ultima), tracos.constData(), nullptr);
    worksheet_merge_range(ws, 5, 0, 5, lxw_col_t(ultima),
                          u(LinhaFaixasResumo(f, d.idioma, QString(), QString(), QString())).constData(), nullptr);
    worksheet_merge_range(ws, 6, 0, 6, lxw_col_t(ultima), u(LinhaPalavrasResumo(f, d.idioma)).constData(), nullptr);
    worksheet_merge_range(ws, 7, 0, 7, lxw_col_t(ultima), tracos.constData(), nullptr);

    // Amounts arrive in cents and are written as currency, 12345 as 123.45; when escreve is false
    // the cell is still written blank with the format, so its colour and alignment stay.
    const auto quantia = [&](lxw_row_t r, lxw_col_t c, qint64 v, lxw_format *fm, bool escreve) {
        if (escreve)
            worksheet_write_number(ws, r, c, double(v) / 100.0, fm);
        else
            worksheet_write_blank(ws, r, c, fm);
    };
    qint64 debitos = 0, creditos = 0;
    lxw_row_t r = 0;
    const QList<LinhaResumo> &linhas = d.linhas;
    // Account names are converted to UTF-8 once per account and cached, since kind 13 repeats each
    // account for every subcategory.
    QHash<int, QByteArray> nomes;
    const auto nome = [&](int conta) -> const QByteArray & {
        auto it = nomes.find(conta);
        if (it == nomes.end())
            it = nomes.insert(conta, u(nomeConta(conta)));
        return *it;
    };
    if (grupos) {
        r = 8;
        const char *cabs[] = {"Dia", "Débito", "Crédito", "Saldo"};
        qint64 gd = 0, gc = 0;
        // A negative chave means the next row opens a new account group.
        int chave = -1;
        for (int i = 0; i < linhas.size(); ++i) {
            const LinhaResumo &l = linhas.at(i);
            if (chave < 0) {
                gd = gc = 0;
                // The first group starts directly at row 8; each later group is preceded by a dash
                // line.
                if (r != 8) {
                    worksheet_merge_range(ws, r, 0, r, lxw_col_t(ultima), tracos.constData(), nullptr);
                    ++r;
                }
                worksheet_merge_range(ws, r, 0, r, 3,
                                      u(QStringLiteral("Conta.:  %1  ").arg(l.CONTA) + nomeConta(l.CONTA)).constData(),
                                      cinza);
                ++r;
                for (int c = 0; c < 4; ++c)
                    worksheet_write_string(ws, r, lxw_col_t(c), cabs[c], c == 0 ? cinzaCentro : cinzaDireita);
                ++r;
                worksheet_merge_range(ws, r, 0, r, 3, tracos.constData(), nullptr);
                ++r;
            }
            chave = l.CONTA;
            // Group and grand sums add up in cents, so the totals carry no floating-point drift.
            const qint64 db = l.DEBITO->cents(), cr = l.CREDITO->cents(), s = l.SALDO->cents();
            gd += db;
            gc += cr;
            debitos += db;
            creditos += cr;
            // The date is parsed back from its display text into libxlsxwriter's date structure,
            // so the cell holds a real date shown as dd/mm/yyyy.
            const QDate dia = QDate::fromString(l.DIAMESANO, QStringLiteral("dd/MM/yyyy"));
            lxw_datetime dt = {dia.year(), dia.month(), dia.day(), 0, 0, 0};
            worksheet_write_datetime(ws, r, 0, &dt, data);
            // A zero debit or credit leaves a formatted blank; the balance is always written, in
            // bold red when negative.
            quantia(r, 1, db, vermelho, db != 0);
            quantia(r, 2, cr, azul, cr != 0);
            quantia(r, 3, s, s < 0 ? vermelhoN : azulN, true);
            ++r;
            // A group closes on the last row or when the next row's account differs; its totals
            // row follows and chave is reset, so the next row opens a new group.
            if (i + 1 == linhas.size() || linhas.at(i + 1).CONTA != chave) {
                chave = -1;
                worksheet_write_string(ws, r, 0, "Totais Conta ->", nullptr);
                quantia(r, 1, gd, vermelhoN, true);
                quantia(r, 2, gc, azulN, true);
                quantia(r, 3, gc - gd, gc - gd < 0 ? vermelhoN : azulN, true);
                ++r;
            }
        }
    } else {
        // The bold header formats for kind 13 are created only on this branch.
        lxw_format *cab = F.novo(10, true, LXW_ALIGN_NONE, -1, nullptr);
        lxw_format *cabDireita = F.novo(10, true, LXW_ALIGN_RIGHT, -1, nullptr);
        const char *cabs[] = {"Conta", "Descrição da Conta", "Subcateg.", "Descrição da Subcategoria",
                              "Débito", "Crédito", "Saldo"};
        for (int c = 0; c < 7; ++c)
            worksheet_write_string(ws, 8, lxw_col_t(c), cabs[c], c == 1 || c == 3 ? cab : cabDireita);
        worksheet_merge_range(ws, 9, 0, 9, 6, tracos.constData(), nullptr);
        r = 10;
        for (const LinhaResumo &l : linhas) {
            const qint64 db = l.DEBITO->cents(), cr = l.CREDITO->cents(), s = l.SALDO->cents();
            debitos += db;
            creditos += cr;
            worksheet_write_number(ws, r, 0, l.CONTA, codigo);
            worksheet_write_string(ws, r, 1, nome(l.CONTA).constData(), nullptr);
            worksheet_write_number(ws, r, 2, l.SUBCATEG, codigo);
            worksheet_write_string(ws, r, 3, u(l.DESOCO).constData(), nullptr);
            quantia(r, 4, db, vermelho, db != 0);
            quantia(r, 5, cr, azul, cr != 0);
            quantia(r, 6, s, s < 0 ? vermelhoN : azulN, true);
            ++r;
        }
    }
    worksheet_merge_range(ws, r, 0, r, lxw_col_t(ultima), tracos.constData(), nullptr);
    // Grand totals sit under debit, credit and balance: columns 1 to 3 for kind 10, 4 to 6 for
    // kind 13, where column 2 also gets a right-aligned blank.
    const lxw_col_t c0 = grupos ? 1 : 4;
    if (!grupos)
        worksheet_write_blank(ws, r + 1, 2, direita);
    quantia(r + 1, c0, debitos, vermelhoN, true);
    quantia(r + 1, c0 + 1, creditos, azulN, true);
    quantia(r + 1, c0 + 2, creditos - debitos, creditos - debitos < 0 ? vermelhoN : azulN, true);
    worksheet_write_string(ws, r + 1, 0, "Totais ->", nullptr);
    // The file is committed only after libxlsxwriter closed the workbook without error; either
    // failure is printed, and the time is still returned.
    if (workbook_close(book) != LXW_NO_ERROR || !saida.commit())
        std::fprintf(stderr, "bare sheet not written\n");
    return t.nsecsElapsed() / 1e6;
}

// Runs this program again as a child in its --first mode, waits without a time limit and reads
// back the milliseconds it printed; output that does not parse gives 0.
double primeira(const QString &lado, int entradas)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), lado, QString::number(entradas)});
    p.waitForFinished(-1);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The temporary folder and the files written into it are removed when main returns.
    QTemporaryDir pasta;
    const QStringList args = app.arguments();
    // Child mode: the side's ending picks the kind (10, else 13) and its start the writer (sheet
    // for PlanilhaResumo, anything else bare); the data is built before the timer starts.
    if (args.size() == 4 && args.at(1) == QLatin1String("--first")) {
        const QString lado = args.at(2);
        const DadosPlanilhaResumo d = dados(lado.endsWith(QLatin1String("10")) ? 10 : 13, args.at(3).toInt());
        const QString arquivo = pasta.filePath(QStringLiteral("p.xlsx"));
        const double ms = lado.startsWith(QLatin1String("sheet")) ? nossa(d, arquivo) : nua(d, arquivo);
        std::printf("%.3f\n", ms);
        return 0;
    }
    const int entradas = args.size() > 1 ? args.at(1).toInt() : 1000000;
    bool ok = true;
    for (int tipo : {10, 13}) {
        const QString t = QString::number(tipo);
        std::vector<double> a, b;
        // The two sides take turns within each round, so slow drift in the machine falls on both.
        for (int i = 0; i < 5; ++i) {
            a.push_back(primeira(QStringLiteral("sheet") + t, entradas));
            b.push_back(primeira(QStringLiteral("bare") + t, entradas));
        }
        // First calls are summarised by their median, repeated calls by their minimum.
        const double pa = Mediana(a), pb = Mediana(b);
        const DadosPlanilhaResumo d = dados(tipo, entradas);
        double c = 1e18, e = 1e18;
        for (int i = 0; i < 5; ++i) {
            c = std::min(c, nossa(d, pasta.filePath(QStringLiteral("n.xlsx"))));
            e = std::min(e, nua(d, pasta.filePath(QStringLiteral("b.xlsx"))));
        }
        std::printf("kind %d summary of %d entries (%d rows, %s), against bare libxlsxwriter:\n", tipo, entradas,
                    int(d.linhas.size()), tipo == 10 ? "account groups of dates" : "account and category list");
        std::printf("  first call in a fresh process: %9.1f ms / %9.1f ms  ratio %.2f (limit 1.50)\n", pa, pb, pa / pb);
        std::printf("  best of five:                  %9.1f ms / %9.1f ms  ratio %.2f (limit 1.50)\n", c, e, c / e);
        // Exit status 0 needs both ratios of both kinds to be at most 1.5; kind 13 still runs
        // after kind 10 fails.
        ok = ok && pa / pb <= 1.5 && c / e <= 1.5;
    }
    return ok ? 0 : 1;
}
