/*
 * Describes the summary grids of 18 kinds: their columns, titles, widths per language and how a
 * click on a column title changes the sort. LayoutDoTipo builds a kind's columns from
 * colunasDoTipo and marks the first one as the sorted column. CliqueTitulo takes the current sort
 * name and sorted title, turns or moves the sort, and returns the new title, sort and index
 * fields, a legend from LegendaOrdem and the widths largurasDoClique resets. Widths and title bar
 * positions are held per language in the order P, I, E, F, T, chosen by indiceIdioma; kinds 6 to 9
 * have no sort.
 */
#include "summaries/colunasresumo.h"

#include "summaries/resumostexts.h"

namespace {

using namespace ResumosTexts;

int indiceIdioma(const QString &idioma)
{
    const int i = IndiceIdioma(idioma);
    // A language IndiceIdioma does not know (negative index) falls back to index 0, P.
    return i < 0 ? 0 : i;
}

// A column of a kind: its field, its title and its width per language.
struct Coluna
{
    // The field name the column shows; CliqueTitulo also builds the sort name from it.
    const char *campo;
    const TextoIdiomas *titulo;
    // One width per language, in the order P, I, E, F, T.
    int larguras[5];
    // Only the second column of kind 18 sets this false.
    bool visivel = true;
};

// The same width in all five languages: L1(76) is {76, 76, 76, 76, 76}.
#define L1(w) {w, w, w, w, w}

QList<Coluna> colunasDoTipo(int tipo)
{
    namespace T = Titulo;
    // Kinds 1 to 18 each have at least two columns; any other kind gets none.
    switch (tipo) {
    case 1:
        return {{"DIAMESANO", &T::Dia, L1(76)}, {"DEBITO", &T::Debito, L1(206)},
                {"CREDITO", &T::Credito, L1(208)}, {"SALDO", &T::Saldo, L1(208)}};
    case 2:
        return {{"DIAMESANO", &T::MesAno, {82, 109, 82, 103, 103}}, {"DEBITO", &T::Debito, {205, 196, 205, 198, 198}},
                {"CREDITO", &T::Credito, {205, 196, 205, 198, 198}}, {"SALDO", &T::Saldo, {206, 197, 206, 199, 199}}};
    case 3:
        return {{"DIAMESANO", &T::Ano, L1(76)}, {"DEBITO", &T::Debito, L1(207)},
                {"CREDITO", &T::Credito, L1(207)}, {"SALDO", &T::Saldo, L1(208)}};
    case 4:
        return {{"SUBCATEG", &T::SubcategoriaTipo4, L1(89)}, {"DESOCO", &T::DescricaoSubcategoria, L1(306)},
                {"DEBITO", &T::Debito, L1(97)}, {"CREDITO", &T::Credito, L1(97)}, {"SALDO", &T::Saldo, L1(108)}};
    case 5:
        return {{"CATEG", &T::Categoria, L1(69)}, {"DESOCO", &T::DescricaoCategoria, L1(326)},
                {"DEBITO", &T::Debito, L1(97)}, {"CREDITO", &T::Credito, L1(97)}, {"SALDO", &T::Saldo, L1(108)}};
    case 6:
        return {{"DEBITO", &T::Debito, L1(238)}, {"CREDITO", &T::Credito, L1(239)}, {"SALDO", &T::Saldo, L1(239)}};
    case 7:
        return {{"SALDOMOV", &T::Tipo7SaldoMov, L1(358)}, {"SALDOEFE", &T::Tipo7SaldoEfe, L1(359)}};
    case 8:
        return {{"SALDOMOV", &T::Tipo8SaldoMov, L1(238)}, {"SALDOEFE", &T::Tipo8SaldoEfe, L1(239)},
                {"SALDO", &T::Saldo, L1(239)}};
    case 9:
        return {{"SALDO", &T::Tipo9Saldo, L1(178)}, {"DEBITO", &T::Tipo9Debito, L1(179)},
                {"SALDOMOV", &T::Tipo9SaldoMov, L1(179)}, {"CREDITO", &T::Tipo9Credito, L1(179)}};
    case 10:
        return {{"CONTA", &T::Conta, {63, 81, 68, 71, 63}}, {"DIAMESANO", &T::Dia, L1(74)},
                {"DEBITO", &T::Debito, {186, 180, 185, 184, 186}}, {"CREDITO", &T::Credito, {187, 181, 185, 184, 186}},
                {"SALDO", &T::Saldo, {187, 181, 185, 184, 188}}};
    case 11:
        return {{"CONTA", &T::Conta, {63, 81, 68, 71, 63}}, {"DIAMESANO", &T::MesAno, {80, 110, 80, 102, 102}},
                {"DEBITO", &T::Debito, {184, 168, 183, 174, 177}}, {"CREDITO", &T::Credito, {185, 169, 183, 174, 177}},
                {"SALDO", &T::Saldo, {185, 169, 183, 176, 178}}};
    case 12:
        return {{"CONTA", &T::Conta, {63, 81, 68, 71, 63}}, {"DIAMESANO", &T::Ano, L1(61)},
                {"DEBITO", &T::Debito, {191, 185, 189, 188, 190}}, {"CREDITO", &T::Credito, {191, 185, 189, 188, 190}},
                {"SALDO", &T::Saldo, {191, 185, 190, 189, 193}}};
    case 13:
        return {{"CONTA", &T::Conta, {62, 80, 68, 71, 63}}, {"SUBCATEG", &T::SubcategoriaTipo13, {90, 90, 90, 104, 104}},
                {"DESOCO", &T::DescricaoSubcategoria, {241, 231, 241, 224, 232}},
                {"DEBITO", &T::Debito, {97, 95, 95, 95, 95}}, {"CREDITO", &T::Credito, {97, 95, 95, 95, 95}},
                {"SALDO", &T::Saldo, {109, 105, 107, 107, 107}}};
    case 14:
        return {{"CONTA", &T::Conta, {62, 80, 68, 71, 63}}, {"CATEG", &T::Categoria, {67, 67, 67, 65, 65}},
                {"DESOCO", &T::DescricaoCategoria, {264, 246, 264, 263, 271}},
                {"DEBITO", &T::Debito, {97, 97, 95, 95, 95}}, {"CREDITO", &T::Credito, {97, 97, 95, 95, 95}},
                {"SALDO", &T::Saldo, {109, 109, 107, 107, 107}}};
    case 15:
        return {{"CONTA", &T::Conta, {62, 80, 68, 71, 63}}, {"DESOCO", &T::DescricaoConta, {334, 316, 328, 325, 333}},
                {"DEBITO", &T::Debito, L1(97)}, {"CREDITO", &T::Credito, L1(97)}, {"SALDO", &T::Saldo, L1(107)}};
    case 16:
        return {{"CONTA", &T::Conta, {62, 80, 68, 71, 63}}, {"DESOCO", &T::DescricaoConta, {373, 305, 371, 368, 376}},
                {"SALDOMOV", &T::Tipo16SaldoMov, {131, 173, 129, 129, 129}},
                {"SALDOEFE", &T::Tipo16SaldoEfe, {132, 140, 130, 130, 130}}};
    case 17:
        return {{"CONTA", &T::Conta, {62, 80, 68, 71, 63}}, {"DESOCO", &T::DescricaoConta, {251, 214, 242, 242, 243}},
                {"SALDOMOV", &T::Tipo17SaldoMov, {137, 152, 140, 137, 135}},
                {"SALDOEFE", &T::Tipo17SaldoEfe, {143, 147, 143, 143, 152}}, {"SALDO", &T::Saldo, L1(104)}};
    case 18:
        // The second column stays in the grid, hidden.
        return {{"CONTA", &T::Conta, {62, 80, 68, 71, 63}},
                {"DESOCO", &T::DescricaoConta, L1(0), false},
                {"SALDO", &T::Tipo18Saldo, {148, 154, 148, 148, 150}},
                {"DEBITO", &T::Tipo18Debito, {163, 154, 163, 163, 165}},
                {"SALDOMOV", &T::Tipo18SaldoMov, {149, 154, 149, 149, 151}},
                {"CREDITO", &T::Tipo18Credito, {175, 155, 169, 166, 168}}};
    default:
        return {};
    }
}

bool contemAlgum(const QString &texto, std::initializer_list<const char *> palavras)
{
    // Null entries are skipped, so callers can pass word lists with unused slots; the match is
    // case-sensitive.
    for (const char *p : palavras)
        if (p && texto.contains(QString::fromUtf8(p)))
            return true;
    return false;
}

bool campoDeValor(const QString &campo)
{
    // Debit, credit and every field starting with SALDO hold amounts and are right-aligned.
    return campo == QLatin1String("DEBITO") || campo == QLatin1String("CREDITO") || campo.startsWith(QLatin1String("SALDO"));
}

// The widths a title click re-sets, by the kind, the clicked title and
// the language; the other kinds and languages keep theirs.
QList<std::pair<int, int>> largurasDoClique(int tipo, const QString &x, int idioma)
{
    enum { P, I, E, F, T };
    using Lista = QList<std::pair<int, int>>;
    // Each pair is a column index and its new width; colunas123 sets columns 1, 2 and 3 at once,
    // and an empty list changes nothing.
    const auto colunas123 = [](int a, int b, int c) { return Lista{{1, a}, {2, b}, {3, c}}; };
    switch (tipo) {
    case 14:
        // Kind 14 resets widths only in P.
        if (idioma != P)
            return {};
        if (contemAlgum(x, {"CONTA", "ACCOUNT", "CUENTA", "COMPTE", "CONTO"}))
            return {{0, 62}, {1, 50}, {2, 281}};
        if (x.contains(QLatin1String("CATEG.")))
            return {{1, 67}, {2, 264}};
        return {{1, 50}, {2, 281}};
    case 16:
        // A title with none of these words: each language gets its own widths for columns 1 to 3,
        // except T, which gets only columns 2 and 3.
        if (!contemAlgum(x, {"SALDO DATA MOV", "BALANCE", "SALDO", "SOLDE"})) {
            switch (idioma) {
            case P: return colunas123(373, 131, 132);
            case I: return colunas123(285, 183, 150);
            case E: return colunas123(371, 129, 130);
            case F: return colunas123(367, 130, 130);
            default: return {{2, 129}, {3, 130}};
            }
        }
        switch (idioma) {
        case P: return {{1, 358}, {2, 146}};
        case E:
            if (x.contains(QLatin1String("TRA")))
                return colunas123(353, 147, 130);
            if (x.contains(QLatin1String("EFE")))
                return colunas123(361, 129, 140);
            return {};
        case F:
            if (x.contains(QLatin1String("TRA")))
                return colunas123(362, 135, 130);
            if (x.contains(QString::fromUtf8("D´EF")))
                return colunas123(362, 130, 135);
            return {};
        case T:
            if (x.contains(QLatin1String("OP")))
                return {{2, 135}, {3, 124}};
            if (x.contains(QLatin1String("EF")))
                return {{2, 124}, {3, 135}};
            return {};
        default: return {};
        }
    case 17: {
        static const int estimado[5][3] = {{226, 162, 143}, {190, 175, 148}, {217, 165, 143}, {224, 155, 143}, {218, 160, 152}};
        static const int semRealizado[5][3] = {{251, 137, 143}, {214, 152, 147}, {242, 140, 143}, {242, 137, 143}, {243, 135, 152}};
        static const int realizado[5][3] = {{221, 137, 173}, {186, 152, 175}, {216, 137, 172}, {222, 137, 163}, {213, 135, 182}};
        // The table is chosen by the title's words, checked in order: PRE or STI first, then no
        // ALI, else the third. Example: index 0 and a title holding PRE gives columns 1, 2 and 3
        // the widths 226, 162 and 143.
        const int(*w)[3] = contemAlgum(x, {"PRE", "STI"}) ? estimado
                           : !x.contains(QLatin1String("ALI")) ? semRealizado
                                                                : realizado;
        return colunas123(w[idioma][0], w[idioma][1], w[idioma][2]);
    }
    case 18:
        // The two titles checked first reset widths in any language; any other title does so only
        // in P.
        if (x.contains(QString::fromUtf8("DÉBIT NON PAYÉ/REÇU")))
            return {{2, 143}, {3, 168}, {4, 149}, {5, 166}};
        if (x.contains(QString::fromUtf8("CRÉDIT NON PAYÉ/REÇU")))
            return {{2, 138}, {3, 163}, {4, 149}, {5, 176}};
        if (idioma == P)
            return {{2, 148}, {3, 163}, {4, 149}, {5, 175}};
        return {};
    default: return {};
    }
}

// One entry per kind 1 to 18, picked by BotaoDoTipo. Kinds 6 to 9 have an empty sort name,
// matching TipoSemOrdem; kinds 10 to 18 repeat the numbers of kinds 1 to 9 with CONTA_ASC as sort.
const BotaoTipoResumo Botoes[18] = {
    {"btn_DiaDebitoCreditoSaldo", 6, 89, "DIA_ASC"},
    {"btn_MesDebitoCreditoSaldo", 96, 91, "MES/ANO_ASC"},
    {"btn_AnoDebitoCreditoSaldo", 188, 91, "ANO_ASC"},
    {"btn_SubCategoriaDebitoCreditoSaldo", 280, 91, "SUBCATEG_ASC"},
    {"btn_CategoriaDebitoCreditoSaldo", 372, 93, "CATEG_ASC"},
    {"btn_SaldoPeriodo", 466, 58, ""},
    {"btn_SaldoMovimentoEfetivacao", 525, 77, ""},
    {"btn_PrevistoRealizadoSaldo", 603, 71, ""},
    {"btn_BaixadoNaoBaixadoSaldo", 675, 66, ""},
    {"btn_ContaDiaDebitoCreditoSaldo", 6, 89, "CONTA_ASC"},
    {"btn_ContaMesDebitoCreditoSaldo", 96, 91, "CONTA_ASC"},
    {"btn_ContaAnoDebitoCreditoSaldo", 188, 91, "CONTA_ASC"},
    {"btn_ContaSubCategoriaDebitoCreditoSaldo", 280, 91, "CONTA_ASC"},
    {"btn_ContaCategoriaDebitoCreditoSaldo", 372, 93, "CONTA_ASC"},
    {"btn_ContaSaldoPeriodo", 466, 58, "CONTA_ASC"},
    {"btn_ContaSaldoMovimentoEfetivacao", 525, 77, "CONTA_ASC"},
    {"btn_ContaPrevistoRealizadoSaldo", 603, 71, "CONTA_ASC"},
    {"btn_ContaBaixadoNaoBaixadoSaldo", 675, 66, "CONTA_ASC"},
};

// Left (-1: the design's) and width of the title bar, P, I, E, F, T.
const PosicaoExpandida Expandidas[18][5] = {
    {{-1, 156}, {-1, 156}, {-1, 156}, {-1, 146}, {-1, 175}},
    {{62, 158}, {58, 166}, {62, 158}, {66, 150}, {57, 168}},
    {{154, 158}, {154, 158}, {154, 158}, {154, 158}, {149, 168}},
    {{218, 214}, {222, 206}, {218, 214}, {222, 206}, {214, 222}},
    {{321, 194}, {325, 186}, {321, 194}, {319, 174}, {321, 194}},
    {{445, 98}, {445, 100}, {445, 98}, {447, 94}, {445, 98}},
    {{439, 248}, {444, 244}, {434, 250}, {451, 224}, {446, 234}},
    {{501, 240}, {445, 296}, {494, 248}, {491, 250}, {487, 254}},
    {{370, 371}, {326, 415}, {362, 379}, {270, 471}, {226, 515}},
    {{-1, 194}, {-1, 204}, {-1, 198}, {-1, 195}, {-1, 211}},
    {{42, 198}, {32, 218}, {40, 202}, {44, 194}, {39, 202}},
    {{130, 197}, {130, 207}, {128, 201}, {127, 203}, {129, 201}},
    {{200, 251}, {198, 255}, {198, 255}, {198, 255}, {196, 259}},
    {{303, 229}, {300, 235}, {301, 233}, {306, 223}, {304, 227}},
    {{429, 132}, {421, 148}, {427, 136}, {425, 140}, {430, 130}},
    {{421, 284}, {416, 294}, {417, 292}, {426, 274}, {418, 270}},
    {{461, 280}, {397, 344}, {457, 284}, {445, 296}, {450, 291}},
    {{331, 410}, {279, 462}, {321, 420}, {223, 518}, {189, 552}},
};

} // namespace

bool TipoSemOrdem(int tipo)
{
    // Kinds 6 to 9 have no sort: their title clicks are ignored and no column is marked.
    return tipo >= 6 && tipo <= 9;
}

LayoutResumo LayoutDoTipo(int tipo, const QString &idioma)
{
    LayoutResumo l;
    // Out of range gives the default layout; every kind in range has columns, so first() below
    // always has an element.
    if (tipo < 1 || tipo > 18)
        return l;
    const int i = indiceIdioma(idioma);
    for (const Coluna &c : colunasDoTipo(tipo)) {
        ColunaResumo r;
        r.campo = QLatin1String(c.campo);
        r.titulo = ResumosTexts::em(*c.titulo, idioma);
        // The width for the language; for example, kind 2's first column at index 1 is 109.
        r.largura = c.larguras[i];
        r.visivel = c.visivel;
        r.direita = campoDeValor(r.campo);
        l.colunas << r;
    }
    // The first column of the kinds sorted by it: bold, marked ascending.
    if (!TipoSemOrdem(tipo)) {
        ColunaResumo &primeira = l.colunas.first();
        // Kept without the " >" mark added next, as the sorted title a later click is compared
        // with.
        l.tituloOrdenado = primeira.titulo.trimmed();
        primeira.titulo += QLatin1String(" >");
        primeira.negrito = true;
    }
    // DicaInicial is indexed from 0, hence tipo - 1.
    l.legenda = ResumosTexts::em(DicaInicial[tipo - 1], idioma);
    return l;
}

QString LegendaOrdem(const QString &titulo, bool descendente, const QString &idioma)
{
    QString frase;
    // The first phrase whose words appear in the title wins. A phrase flagged baixados is replaced
    // by the first matching phrase of FrasesBaixados; when none matches, the search still stops
    // and the phrase stays empty.
    for (int r = 0; r < QuantidadeFrasesOrdem; ++r) {
        const FraseOrdem &f = FrasesOrdem[r];
        if (!contemAlgum(titulo, {f.palavras[0], f.palavras[1], f.palavras[2], f.palavras[3], f.palavras[4]}))
            continue;
        if (!f.baixados) {
            frase = ResumosTexts::em(f.frase, idioma);
            break;
        }
        for (int b = 0; b < QuantidadeFrasesBaixados; ++b) {
            const FraseOrdem &s = FrasesBaixados[b];
            if (contemAlgum(titulo, {s.palavras[0], s.palavras[1], s.palavras[2], s.palavras[3], s.palavras[4]})) {
                frase = ResumosTexts::em(s.frase, idioma);
                break;
            }
        }
        break;
    }
    // The legend is the direction's prefix, the phrase and the direction's suffix, each in the
    // language; with no phrase found only prefix and suffix remain.
    return ResumosTexts::em(descendente ? PrefixoDecrescente : PrefixoCrescente, idioma) + frase
           + ResumosTexts::em(descendente ? SufixoDecrescente : SufixoCrescente, idioma);
}

CliqueTituloResumo CliqueTitulo(int tipo, const QString &campo, const QString &titulo, const QString &ordemResumo,
                                const QString &tituloOrdenado, const QString &idioma)
{
    CliqueTituloResumo r;
    // For kinds without sort, the sort, sorted title and title come back as given, flagged
    // ignorado.
    if (TipoSemOrdem(tipo)) {
        r.ignorado = true;
        r.OrdemResumo = ordemResumo;
        r.TituloResumoOrdenado = tituloOrdenado;
        r.titulo = titulo;
        return r;
    }
    // The date names of the buttons and of a date sort name the date column.
    QString ordem = ordemResumo;
    static const QStringList datasAsc = {QStringLiteral("DIA_ASC"), QStringLiteral("MES/ANO_ASC"),
                                         QStringLiteral("ANO_ASC"), QStringLiteral("DATORD_ASC")};
    // Button sort names and DATORD sorts are read as the date column's field DIAMESANO, so a click
    // on that column compares with them.
    if (datasAsc.contains(ordem))
        ordem = QStringLiteral("DIAMESANO_ASC");
    else if (ordem == QLatin1String("DATORD_DESC"))
        ordem = QStringLiteral("DIAMESANO_DESC");
    const QString antesDoTraco = ordem.section(QLatin1Char('_'), 0, 0);
    // This column is the ascending sort only if the sort holds ASC and the field, the name before
    // the underscore is as long as the field, and the clicked title is the sorted one. The length
    // check stops SALDO matching SALDOMOV_ASC: contains holds, but SALDOMOV has 8 letters, not 5.
    const bool crescenteNesta = ordem.contains(QLatin1String("ASC")) && ordem.contains(campo)
                                && antesDoTraco.size() == campo.size() && tituloOrdenado == titulo;
    const bool data = campo == QLatin1String("DIAMESANO");
    // The date column is sorted by DATORD, not by its shown field.
    const QString nome = data ? QStringLiteral("DATORD") : campo;
    // A click on the ascending sorted column turns it descending; any other click sorts ascending.
    // Example: from DIA_ASC, clicking DIAMESANO under the sorted title gives DATORD_DESC and " <";
    // another click reads DATORD_DESC as DIAMESANO_DESC, finds no ASC and gives DATORD_ASC.
    r.descendente = crescenteNesta;
    r.OrdemResumo = nome + (crescenteNesta ? QLatin1String("_DESC") : QLatin1String("_ASC"));
    // Stored without the mark, as the sorted title for the next click's comparison.
    r.TituloResumoOrdenado = titulo;
    r.titulo = titulo + (crescenteNesta ? QLatin1String(" <") : QLatin1String(" >"));
    if (data)
        r.camposIndice = QStringLiteral("DATORD");
    else if (tipo >= 10 && tipo <= 12 && r.OrdemResumo.contains(QLatin1String("CONTA")))
        r.camposIndice = QStringLiteral("CONTA;DATORD");
    else
        r.camposIndice = campo;
    // The legend and the reset widths follow the new sort and the clicked title.
    r.legenda = LegendaOrdem(titulo, r.OrdemResumo.contains(QLatin1String("_DESC")), idioma);
    r.larguras = largurasDoClique(tipo, titulo, indiceIdioma(idioma));
    return r;
}

int AlturaResumoExpandido(int linhas, int alturaAtual)
{
    // Two rows or fewer keep the current height; 3 rows give 83; 4 to 21 rows give 19 per row plus
    // 25, so 10 rows give 215; more rows stay at 462.
    if (linhas <= 2)
        return alturaAtual;
    if (linhas == 3)
        return 83;
    if (linhas <= 21)
        return 19 * linhas + 25;
    return 462;
}

const BotaoTipoResumo &BotaoDoTipo(int tipo)
{
    // qBound clamps the kind into 1 to 18, so 0 gets kind 1's entry and 25 kind 18's.
    return Botoes[qBound(1, tipo, 18) - 1];
}

PosicaoExpandida PosicaoExpandidaDoTipo(int tipo, const QString &idioma)
{
    // Row by the clamped kind, column by the language index, P when the language is unknown.
    return Expandidas[qBound(1, tipo, 18) - 1][indiceIdioma(idioma)];
}
