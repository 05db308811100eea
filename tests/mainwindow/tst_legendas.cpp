// Every window, in the five languages, in the windows' font: no caption is
// wider (or taller) than its control, and no two controls overlap. The
// windows that show amounts are also looked at after a query over a book
// whose amounts are the longest a book gives, their total labels at the
// longest amount: each value within its label and clear of its neighbours,
// each grid value within its column, every column of the balances and of
// the summary in sight (beside the scroll bar when it shows), and no cut
// row numbers. Every summary kind is also looked at over a book of more
// rows than its grid shows, expanded and compact.

#include "principalfixture.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/componentesjanela.h"
#include "core/frmbackup.h"
#include "core/frmcadastro.h"
#include "core/frmconfiguracoes.h"
#include "core/frmcorrigesequencial.h"
#include "core/frmlogin.h"
#include "core/frmpesquisa.h"
#include "core/frmsuportetecnico.h"
#include "core/fontejanela.h"
#include "core/suportetecnicotexts.h"
#include "entries/frmimportacaoofx.h"
#include "entries/frmindicadatamovimentodataefetivacaoduplicar.h"
#include "entries/frmmovimentocadastra.h"
#include "entries/frmrelperiodomovimentocadastro.h"
#include "entries/frmvinculaimagenslancamento.h"
#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "periodquery/frmmovimentoexcluiperiodo.h"
#include "platform/datasetmodel.h"
#include "receipts/frmreciboconsulta.h"
#include "reports/frm_selrelmovimentoprevistorealizado.h"
#include "summaries/colunasresumo.h"
#include "summaries/frmmovimentotipograficos.h"
#include "summaries/frmsaldocontas.h"
#include "summaries/painelresumo.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

#include <functional>

namespace {

// The labels that show an amount or a count, at the longest a book of a
// million entries gives.
void valoresMaiores(QWidget *janela)
{
    static const char *const valores[] = {
        "lbl_TotalDebitosPeriodo", "lbl_TotalCreditosPeriodo", "lbl_TotalSaldoPeriodo", "lbl_TotalSaldo",
        "lbl_TotalCreditosValor",  "lbl_TotalDebitosValor",    "lbl_SaldoAnteriorValor", "lbl_SaldoContasTotalDebito",
        "lbl_SaldoContasTotalCredito", "lbl_SaldoContasSaldo"};
    for (const char *nome : valores)
        if (auto *l = janela->findChild<QLabel *>(QLatin1String(nome)))
            l->setText(MaiorValor());
    if (auto *l = janela->findChild<QLabel *>(QStringLiteral("lbl_QuantidadeCategorias")))
        l->setText(QStringLiteral("1.000.000"));
}

// The period query after a query of March 2024 over the book of the
// longest amounts, with or without the previous balance.
TfrmMovimentoConsultaPeriodo *consultada(QWidget *principal, bool comSaldoAnterior)
{
    TfrmMovimentoConsultaPeriodo *c = CriaMovimentoConsultaPeriodo(principal);
    c->show();
    QCoreApplication::processEvents();
    c->edt_ContaCodigoInicial->setText(QStringLiteral("1"));
    c->edt_ContaCodigoFinal->setText(QStringLiteral("2"));
    c->dtp_DataInicial->setDate(QDate(2024, 3, 1));
    c->dtp_DataFinal->setDate(QDate(2024, 3, 31));
    c->marcaCaixa(c->chb_ComSaldoAnterior, comSaldoAnterior);
    c->bbt_MovimentoConsultarClick();
    QCoreApplication::processEvents();
    valoresMaiores(c);
    return c;
}

// The summary of a kind expanded over the queried window.
QWidget *resumoExpandido(QWidget *principal, const char *botao)
{
    TfrmMovimentoConsultaPeriodo *c = consultada(principal, true);
    auto *b = c->findChild<QPushButton *>(QLatin1String(botao));
    if (!b)
        return nullptr;
    b->click();
    if (c->consulta().EstadoGridResumo != QLatin1String("2"))
        b->click();
    QCoreApplication::processEvents();
    valoresMaiores(c);
    return c;
}

// The period query after a query of 2026 over the book past a billion,
// from account 40 to the given one; the values as the run shows them.
TfrmMovimentoConsultaPeriodo *consultaBilhoes(QWidget *principal, const QString &contaFinal, bool comSaldoAnterior)
{
    TfrmMovimentoConsultaPeriodo *c = CriaMovimentoConsultaPeriodo(principal);
    c->show();
    QCoreApplication::processEvents();
    c->edt_ContaCodigoInicial->setText(QStringLiteral("40"));
    c->edt_ContaCodigoFinal->setText(contaFinal);
    c->dtp_DataInicial->setDate(QDate(2026, 1, 1));
    c->dtp_DataFinal->setDate(QDate(2026, 12, 31));
    c->marcaCaixa(c->chb_ComSaldoAnterior, comSaldoAnterior);
    c->bbt_MovimentoConsultarClick();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return c;
}

// A window as its opener makes it; the owner keeps the window and what it
// needs alive until the test ends.
using Abertura = std::function<QWidget *(QWidget *principal)>;

struct Janela
{
    const char *nome;
    Abertura abre;
    // The expanded summary lays its title bar and its outputs' buttons over
    // the locked window by design: there only the captions, the values and
    // the grids are looked at, not the buttons against each other.
    bool botoesSobrepostos = false;
};

const QList<Janela> &janelas()
{
    static const QList<Janela> lista = {
        // The main window sets its captions when first shown: a new one for
        // each language, maximised on a 1366 x 768 screen.
        {"principal", [](QWidget *) -> QWidget * {
             auto *janela = new TfrmPrincipal;
             janela->resize(1366, 740);
             return janela;
         }},
        {"caixa de mensagem", [](QWidget *) -> QWidget * {
             return new TfrmCaixaMsg(QStringLiteral("Atenção"), QStringLiteral("Confirma?"), TipoPergunta, 0, 0,
                                     IdiomaAtual);
         }},
        {"login", [](QWidget *) -> QWidget * {
             return new TfrmLogin(IdiomaAtual, [](const QString &, const QString &) { return false; });
         }},
        {"contas", [](QWidget *) -> QWidget * { return AbreCadastro(TipoCadastro::Conta, nullptr, false); }},
        {"categorias", [](QWidget *) -> QWidget * { return AbreCadastro(TipoCadastro::Categoria, nullptr, false); }},
        {"subcategorias",
         [](QWidget *) -> QWidget * { return AbreCadastro(TipoCadastro::SubCategoria, nullptr, false); }},
        {"pesquisa", [](QWidget *) -> QWidget * {
             OrigemPesquisa = QStringLiteral("C");
             return new TfrmPesquisa;
         }},
        {"configuracoes", [](QWidget *) -> QWidget * { return new TfrmConfiguracoes; }},
        {"corrige sequencial", [](QWidget *) -> QWidget * { return new TfrmCorrigeSequencial; }},
        {"backup", [](QWidget *) -> QWidget * { return new TfrmBackup; }},
        {"mensagens", [](QWidget *) -> QWidget * { return new TfrmSuporteTecnico; }},
        {"lancamentos", [](QWidget *principal) -> QWidget * { return new TfrmMovimentoCadastra(principal); }},
        {"impressao de lancamentos", [](QWidget *principal) -> QWidget * {
             auto *cadastro = new TfrmMovimentoCadastra(principal);
             cadastro->show();
             return new TfrmRelPeriodoMovimentoCadastro(cadastro, cadastro);
         }},
        {"duplicacao", [](QWidget *) -> QWidget * { return new TfrmIndicaDataMovimentoDataEfetivacaoDuplicar; }},
        {"imagens", [](QWidget *) -> QWidget * {
             return new TfrmVinculaImagensLancamento(QStringLiteral("frmMovimentoCadastra"));
         }},
        {"conciliacao ofx", [](QWidget *) -> QWidget * { return new TfrmImportacaoOFX; }},
        {"consulta por periodo",
         [](QWidget *principal) -> QWidget * { return CriaMovimentoConsultaPeriodo(principal); }},
        // Its in-place editor, open on a new entry after a query.
        {"editor por periodo", [](QWidget *principal) -> QWidget * {
             TfrmMovimentoConsultaPeriodo *consulta = CriaMovimentoConsultaPeriodo(principal);
             consulta->show();
             QCoreApplication::processEvents();
             consulta->bbt_MovimentoConsultarClick();
             consulta->sbt_MovimentoIncluir->click();
             return consulta;
         }},
        {"exclusao por periodo", [](QWidget *principal) -> QWidget * {
             TfrmMovimentoConsultaPeriodo *consulta = CriaMovimentoConsultaPeriodo(principal);
             consulta->show();
             return new TfrmMovimentoExcluiPeriodo(consulta);
         }},
        {"recibos", [](QWidget *) -> QWidget * { return new TfrmReciboConsulta; }},
        // After a query over the longest amounts.
        {"consulta com saldo anterior",
         [](QWidget *principal) -> QWidget * { return consultada(principal, true); }},
        {"consulta sem saldo anterior",
         [](QWidget *principal) -> QWidget * { return consultada(principal, false); }},
        {"resumo expandido", [](QWidget *principal) -> QWidget * {
             return resumoExpandido(principal, "btn_DiaDebitoCreditoSaldo");
         }, true},
        {"resumo expandido por conta", [](QWidget *principal) -> QWidget * {
             return resumoExpandido(principal, "btn_ContaCategoriaDebitoCreditoSaldo");
         }, true},
        {"graficos", [](QWidget *principal) -> QWidget * {
             TfrmMovimentoConsultaPeriodo *c = consultada(principal, true);
             return new TfrmMovimentoTipoGraficos(c->consulta(), c);
         }},
        {"impressao por periodo", [](QWidget *principal) -> QWidget * {
             TfrmMovimentoConsultaPeriodo *c = consultada(principal, true);
             return new Tfrm_SelRelMovimentoPrevistoRealizado(c->consulta(), c);
         }},
        {"saldo contas", [](QWidget *) -> QWidget * {
             auto *j = new TfrmSaldoContas;
             j->show();
             QCoreApplication::processEvents();
             j->edt_SaldoContasContaInicial->setText(QStringLiteral("1"));
             j->edt_SaldoContasContaFinal->setText(QStringLiteral("2"));
             j->dtp_DataLimiteSaldo->setDate(QDate(2024, 12, 31));
             j->sbt_SaldoContasPesquisarClick();
             QCoreApplication::processEvents();
             valoresMaiores(j);
             return j;
         }},
    };
    return lista;
}

QString semAtalho(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto;
}

// The caption's lines as drawn (a label's rich text as plain text).
QStringList linhas(const QString &texto, bool rico)
{
    QString plano = texto;
    if (rico) {
        QTextDocument d;
        d.setHtml(texto);
        plano = d.toPlainText();
    }
    plano.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return plano.split(QLatin1Char('\n'));
}

QSize tamanhoTexto(const QFontMetrics &fm, const QStringList &texto)
{
    int largura = 0;
    for (const QString &l : texto)
        largura = qMax(largura, fm.horizontalAdvance(l));
    return QSize(largura, fm.height() + fm.lineSpacing() * (int(texto.size()) - 1));
}

QString nomeDe(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where a control's caption needs to be drawn, in its parent's coordinates,
// with the room it has; an empty rectangle for a control without caption.
struct Legenda
{
    QString texto;
    QRect tinta;   // what the caption covers (the whole control for inputs)
    QSize precisa; // the caption's size
    QSize espaco;  // the room the control gives it
};

std::optional<Legenda> legendaDe(QWidget *w)
{
    const QFontMetrics fm(w->font());
    Legenda l;
    if (auto *r = qobject_cast<QLabel *>(w)) {
        if (r->text().isEmpty() || r->wordWrap() || !r->pixmap().isNull())
            return std::nullopt;
        const bool rico = r->textFormat() == Qt::RichText
                          || (r->textFormat() == Qt::AutoText && Qt::mightBeRichText(r->text()));
        const QStringList texto = linhas(rico ? r->text() : semAtalho(r->text()), rico);
        l.texto = texto.join(QLatin1Char('|'));
        l.precisa = tamanhoTexto(fm, texto);
        const QRect area = r->contentsRect().adjusted(r->indent() > 0 ? r->indent() : 0, 0, 0, 0);
        l.espaco = area.size();
        QRect t = QStyle::alignedRect(r->layoutDirection(), r->alignment(),
                                      l.precisa.boundedTo(area.size()), area);
        l.tinta = t.translated(r->pos());
        return l;
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        const QStringList texto = linhas(semAtalho(b->text()), false);
        l.texto = texto.join(QLatin1Char('|'));
        if (b->text().isEmpty())
            return std::nullopt;
        l.precisa = tamanhoTexto(fm, texto);
        if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) {
            QStyleOptionButton opcao;
            opcao.initFrom(b);
            opcao.text = b->text();
            const bool caixa = qobject_cast<QCheckBox *>(b) != nullptr;
            const QRect conteudo = b->style()->subElementRect(
                caixa ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opcao, b);
            l.espaco = QSize(conteudo.width() - 1, conteudo.height());
            l.tinta = QRect(b->pos(), QSize(qMin(b->width(), conteudo.x() + l.precisa.width() + 1), b->height()));
            return l;
        }
        if (auto *t = qobject_cast<QToolButton *>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return std::nullopt;
        // A push button's bevel takes two pixels a side, a flat tool button's
        // frame one.
        auto *t = qobject_cast<QToolButton *>(b);
        l.espaco = QSize(b->width() - (t ? 2 : 4), b->height());
        if (t && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            l.espaco.setHeight(b->height() - t->iconSize().height() - 2);
        else if (!b->icon().isNull())
            l.espaco.setWidth(l.espaco.width() - b->iconSize().width() - 4);
        l.tinta = b->geometry();
        return l;
    }
    if (auto *g = qobject_cast<QGroupBox *>(w)) {
        if (g->title().isEmpty())
            return std::nullopt;
        const QStringList texto = {semAtalho(g->title())};
        l.texto = texto.first();
        l.precisa = QSize(fm.horizontalAdvance(texto.first()) + (g->isCheckable() ? 20 : 0), fm.height());
        l.espaco = QSize(g->width() - 12, fm.height());
        // Its frame holds the other controls: only its title is looked at
        // against them, a line of its font where the style puts it, and
        // its glyphs (accents, descenders) where they reach further.
        QStyleOptionGroupBox opcao;
        opcao.initFrom(g);
        opcao.text = g->title();
        opcao.lineWidth = 1;
        opcao.textAlignment = g->alignment();
        opcao.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel
                            | (g->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        if (g->isFlat())
            opcao.features |= QStyleOptionFrame::Flat;
        const QRect rotulo = g->style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel, g);
        const QRect linha(rotulo.topLeft(), QSize(fm.horizontalAdvance(texto.first()), fm.height()));
        const QRect glifos = fm.tightBoundingRect(texto.first()).translated(rotulo.left(), rotulo.top() + fm.ascent());
        l.tinta = linha.united(glifos).translated(g->pos());
        return l;
    }
    return std::nullopt;
}

// Controls laid one on the other by design: the query button's "F2" tag.
bool sobrepostosDeProposito(const QWidget *a, const QWidget *b)
{
    static const std::pair<const char *, const char *> pares[] = {{"pn_F2", "bbt_MovimentoConsultar"}};
    for (const auto &[um, outro] : pares)
        if ((a->objectName() == QLatin1String(um) && b->objectName() == QLatin1String(outro))
            || (a->objectName() == QLatin1String(outro) && b->objectName() == QLatin1String(um)))
            return true;
    return false;
}

bool entrada(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w);
}

// The first value of each column of a grid's first rows that needs more
// than its column, in the font the model gives it (what it leaves unset
// from the grid's), measured in whole pixels or to the fraction the cell's
// text is laid out in.
QStringList valoresAlemDaColuna(QTableView *grade, int linhas, bool fracao)
{
    QStringList encontradas;
    QAbstractItemModel *modelo = grade->model();
    QHeaderView *titulos = grade->horizontalHeader();
    const int margem = grade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade) + 1;
    for (int c = 0; c < titulos->count(); ++c) {
        if (titulos->isSectionHidden(c) || titulos->sectionSize(c) <= 0)
            continue;
        for (int r = 0; r < qMin(modelo->rowCount(), linhas); ++r) {
            const QModelIndex i = modelo->index(r, c);
            const QString valor = modelo->data(i).toString();
            if (valor.isEmpty() || modelo->data(i, Qt::DecorationRole).isValid())
                continue;
            const QVariant f = modelo->data(i, Qt::FontRole);
            const QFont fonte = f.isValid() ? qvariant_cast<QFont>(f).resolve(grade->font()) : grade->font();
            const qreal texto = fracao ? QFontMetricsF(fonte).horizontalAdvance(valor)
                                       : QFontMetrics(fonte).horizontalAdvance(valor);
            const qreal precisa = texto + 2 * margem + (grade->showGrid() ? 1 : 0);
            if (precisa > titulos->sectionSize(c)) {
                encontradas << QStringLiteral("%1 value %2 \"%3\": %4 px wide in %5")
                                   .arg(nomeDe(grade))
                                   .arg(c)
                                   .arg(valor)
                                   .arg(precisa)
                                   .arg(titulos->sectionSize(c));
                break;
            }
        }
    }
    return encontradas;
}

// The summary's description gives up what the amounts past a billion and
// the other titles of a language need beyond the grid, down below its own
// title's width: the one title a grid may shorten, and only with the
// columns filling the room beside the vertical scroll bar.
bool descricaoCedida(QTableView *grade, int coluna)
{
    const auto *modelo = qobject_cast<const DataSetModel *>(grade->model());
    if (grade->objectName() != QLatin1String("dbg_Resumos") || !modelo
        || modelo->fieldName(coluna) != QLatin1String("DESOCO"))
        return false;
    const QHeaderView *titulos = grade->horizontalHeader();
    int colunas = 0;
    for (int c = 0; c < titulos->count(); ++c)
        if (!titulos->isSectionHidden(c))
            colunas += titulos->sectionSize(c);
    return colunas >= grade->width() - 2 * grade->frameWidth() - grade->verticalHeader()->width()
                          - grade->verticalScrollBar()->sizeHint().width();
}

// The faults of one window: captions that do not fit, controls that cover
// one another among the same parent's children.
QStringList falhas(QWidget *janela)
{
    QStringList encontradas;
    QMultiHash<QWidget *, std::pair<QWidget *, QRect>> porPai;
    const QList<QWidget *> filhos = janela->findChildren<QWidget *>();
    for (QWidget *w : filhos) {
        if (!w->isVisibleTo(janela) || !w->parentWidget() || w->width() <= 0)
            continue;
        // Inside the controls Qt composes (spin boxes, combos, grids, the
        // tab bar) Qt lays out itself.
        bool composto = false;
        for (QWidget *p = w->parentWidget(); p && p != janela; p = p->parentWidget())
            if (entrada(p) || qobject_cast<QAbstractScrollArea *>(p) || p->inherits("QTabBar")
                || p->inherits("QCalendarWidget"))
                composto = true;
        if (composto)
            continue;
        const std::optional<Legenda> l = legendaDe(w);
        if (l) {
            if (l->precisa.width() > l->espaco.width())
                encontradas << QStringLiteral("%1 \"%2\": %3 px wide in %4")
                                   .arg(nomeDe(w), l->texto)
                                   .arg(l->precisa.width())
                                   .arg(l->espaco.width());
            else if (l->precisa.height() > l->espaco.height() + 2)
                encontradas << QStringLiteral("%1 \"%2\": %3 px high in %4")
                                   .arg(nomeDe(w), l->texto)
                                   .arg(l->precisa.height())
                                   .arg(l->espaco.height());
            if (!l->tinta.isEmpty())
                porPai.insert(w->parentWidget(), {w, l->tinta});
        } else if (entrada(w) || qobject_cast<QAbstractButton *>(w)) {
            porPai.insert(w->parentWidget(), {w, w->geometry()});
        }
    }
    // The grids' titles, sort markers included, within their columns, in
    // the font the header draws them in: the model's over the header's
    // (a bold one leaves the family and the size to the header's).
    for (QTableView *grade : janela->findChildren<QTableView *>()) {
        if (!grade->isVisibleTo(janela) || !grade->model())
            continue;
        QHeaderView *titulos = grade->horizontalHeader();
        const int margem = titulos->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titulos);
        for (int c = 0; c < titulos->count(); ++c) {
            if (titulos->isSectionHidden(c) || titulos->sectionSize(c) <= 0)
                continue;
            const QString texto = grade->model()->headerData(c, Qt::Horizontal).toString();
            const QVariant fonteModelo = grade->model()->headerData(c, Qt::Horizontal, Qt::FontRole);
            const QFont fonte =
                fonteModelo.isValid() ? qvariant_cast<QFont>(fonteModelo).resolve(titulos->font()) : titulos->font();
            const int precisa = QFontMetrics(fonte).horizontalAdvance(texto) + 2 * margem;
            if (precisa > titulos->sectionSize(c) && !descricaoCedida(grade, c))
                encontradas << QStringLiteral("%1 title %2 \"%3\": %4 px wide in %5")
                                   .arg(nomeDe(grade))
                                   .arg(c)
                                   .arg(texto)
                                   .arg(precisa)
                                   .arg(titulos->sectionSize(c));
        }
    }
    // The values within their columns (the sort of a million entries gives
    // no longer ones than the book's), the row header's marks within it, and
    // every column of the grids that scroll only up and down in sight.
    for (QTableView *grade : janela->findChildren<QTableView *>()) {
        if (!grade->isVisibleTo(janela) || !grade->model())
            continue;
        encontradas << valoresAlemDaColuna(grade, 500, false);
        QHeaderView *titulos = grade->horizontalHeader();
        QHeaderView *linhas = grade->verticalHeader();
        // Row numbers, where a grid shows them, for a listing of a million.
        if (linhas->isVisibleTo(janela) && !qobject_cast<IndicadorLinha *>(linhas)) {
            const QString numero = QString::number(1000000);
            const int margemTitulo = linhas->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, linhas);
            const int precisa = QFontMetrics(linhas->font()).horizontalAdvance(numero) + 2 * margemTitulo;
            if (precisa > linhas->width())
                encontradas << QStringLiteral("%1 row header \"%2\": %3 px wide in %4")
                                   .arg(nomeDe(grade), numero)
                                   .arg(precisa)
                                   .arg(linhas->width());
        }
        // The columns in sight without scrolling: all of the balances and of
        // the summary, the listing's up to its running balance.
        static const std::pair<const char *, int> emVista[] = {
            {"dbg_SaldoContas", -1}, {"dbg_Resumos", -1}, {"dbg_MovimentoConsultaPeriodo", 7}};
        for (const auto &[nome, ultima] : emVista) {
            if (grade->objectName() != QLatin1String(nome))
                continue;
            // Beside the vertical scroll bar, when it shows or always will.
            const bool comBarra = grade->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                                  || grade->verticalScrollBar()->isVisibleTo(grade);
            const int largura = grade->width() - 2 * grade->frameWidth() - linhas->width()
                                - (comBarra ? grade->verticalScrollBar()->sizeHint().width() : 0);
            int direita = 0;
            for (int c = 0; c < titulos->count() && (ultima < 0 || c <= ultima); ++c)
                if (!titulos->isSectionHidden(c))
                    direita += titulos->sectionSize(c);
            if (direita > largura)
                encontradas << QStringLiteral("%1: columns %2 px wide in %3").arg(nomeDe(grade)).arg(direita).arg(largura);
        }
    }
    // Overlaps in the window's coordinates, between controls of any parents
    // but the one within the other.
    QList<std::pair<QWidget *, QRect>> pecas;
    for (auto it = porPai.cbegin(); it != porPai.cend(); ++it)
        pecas.append({it->first, QRect(it.key()->mapTo(janela, it->second.topLeft()), it->second.size())});
    // Nothing runs past the window's edge.
    for (const auto &[w, r] : std::as_const(pecas))
        if (!janela->rect().contains(r))
            encontradas << QStringLiteral("%1 runs past the window's edge").arg(nomeDe(w));
    for (int i = 0; i < pecas.size(); ++i)
        for (int j = i + 1; j < pecas.size(); ++j) {
            QWidget *a = pecas[i].first;
            QWidget *b = pecas[j].first;
            // A group box stands for its title alone: looked at against its
            // own controls too.
            const auto contem = [](QWidget *pai, QWidget *filho) {
                return pai->isAncestorOf(filho) && !qobject_cast<QGroupBox *>(pai);
            };
            if (contem(a, b) || contem(b, a) || sobrepostosDeProposito(a, b))
                continue;
            const QRect comum = pecas[i].second.intersected(pecas[j].second);
            if (comum.width() > 1 && comum.height() > 1)
                encontradas << QStringLiteral("%1 and %2 overlap").arg(nomeDe(a), nomeDe(b));
        }
    encontradas.sort();
    return encontradas;
}

// The values of a window's grids as the grid draws them: whole in their
// columns, measured to the fraction of a pixel with kerning, as the cell's
// text is laid out (the grid elides what is wider).
QStringList valoresCortados(QWidget *janela)
{
    QStringList encontradas;
    for (QTableView *grade : janela->findChildren<QTableView *>())
        if (grade->isVisibleTo(janela) && grade->model())
            encontradas << valoresAlemDaColuna(grade, grade->model()->rowCount(), true);
    return encontradas;
}

// The expanded summary's title bar and outputs' buttons stand over the
// locked window's buttons by design: overlaps among buttons alone are no
// fault there.
QStringList semBotoesSobrepostos(QStringList falhas, QWidget *janela)
{
    falhas.removeIf([janela](const QString &falha) {
        if (!falha.endsWith(QLatin1String(" overlap")))
            return false;
        const QStringList nomes = falha.chopped(8).split(QStringLiteral(" and "));
        for (const QString &n : nomes)
            if (!qobject_cast<QAbstractButton *>(janela->findChild<QWidget *>(n)))
                return false;
        return true;
    });
    return falhas;
}

QStringList comPrefixo(QStringList falhas, const QString &prefixo)
{
    for (QString &f : falhas)
        f.prepend(prefixo);
    return falhas;
}

} // namespace

class TestLegendas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void legendasCabem_data();
    void legendasCabem();
    void resumosComBarraDeRolagem_data();
    void resumosComBarraDeRolagem();
    void valoresAlemDeUmBilhao_data();
    void valoresAlemDeUmBilhao();
    void lancamentosOrdenados_data();
    void lancamentosOrdenados();
    void introducaoDasMensagens_data();
    void introducaoDasMensagens();

private:
    std::unique_ptr<ProgramaPrincipal> m_programa;
};

void TestLegendas::initTestCase()
{
    QVERIFY2(FonteJanelasDisponivel(), "Tahoma (fonts-wine) is not installed");
    DefineFonteJanelas();
    m_programa = std::make_unique<ProgramaPrincipal>();
    QVERIFY(m_programa->prepara());
    // A book of the longest amounts on the shipped account 1 and an account
    // 2: the previous balance, the period's credits and debits, the running
    // balance and each account's balance reach 999.999.999,99 each.
    ModuloDados &m = m_programa->m;
    QVERIFY(m.executa(QStringLiteral("insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (1, 'GERAL')")));
    QVERIFY(m.executa(QStringLiteral("insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (1, 'GERAL')")));
    QVERIFY(m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (2, 'CONTA 2')")));
    const struct
    {
        int seq, conta;
        QDate data;
        const char *dc;
    } livro[] = {{1, 1, QDate(2024, 1, 5), "D"},
                 {2, 2, QDate(2024, 3, 10), "C"},
                 {9999999, 2, QDate(2024, 3, 28), "D"}}; // the toolbar's number of the current entry
    for (const auto &l : livro)
        QVERIFY(m.executa(QStringLiteral("insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, "
                                         "MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, "
                                         "MOV_BAIXADO) values (?, ?, ?, ?, 1, 1, 'A', ?, ?, ?, 'S')"),
                          {l.seq, l.conta, l.data, l.data, QStringLiteral("999999999.99"),
                           QStringLiteral("999999999.99"), QLatin1String(l.dc)}));
    // Thirty accounts, categories and subcategories (10 to 39), one entry
    // each, a year apart from 1995 on: each grouped summary of them has
    // more rows than even the expanded grid shows. Debits and credits take
    // turns, at the amount whose fifteen add up to nearly the longest.
    for (int i = 0; i < 30; ++i) {
        const int codigo = 10 + i;
        QVERIFY(m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (?, ?)"),
                          {codigo, QStringLiteral("CONTA %1").arg(codigo)}));
        QVERIFY(m.executa(QStringLiteral("insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (?, ?)"),
                          {codigo, QStringLiteral("CATEGORIA %1").arg(codigo)}));
        QVERIFY(m.executa(QStringLiteral("insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (?, ?)"),
                          {codigo, QStringLiteral("SUBCATEGORIA %1").arg(codigo)}));
        const QDate data(1995 + i, 1 + i % 12, 1 + i % 28);
        QVERIFY(m.executa(QStringLiteral("insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, "
                                         "MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, "
                                         "MOV_BAIXADO) values (?, ?, ?, ?, ?, ?, 'A', ?, ?, ?, ?)"),
                          {100 + i, codigo, data, data, codigo, codigo, QStringLiteral("66666666.66"),
                           QStringLiteral("66666666.66"), QLatin1String(i % 2 ? "C" : "D"),
                           QLatin1String(i % 3 ? "S" : "N")}));
    }
    // A book past a billion on accounts 40 to 42: the credits of account 40
    // and 41 sum past a billion before 2026 and in it, and the thousand
    // longest debits of account 42 take the balances near the longest
    // negative sum, -999.999.999.999,99.
    for (int codigo : {40, 41, 42})
        QVERIFY(m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (?, ?)"),
                          {codigo, QStringLiteral("CONTA %1").arg(codigo)}));
    const struct
    {
        int conta;
        QDate data;
        const char *valor, *dc;
    } bilhoes[] = {{40, QDate(2025, 6, 10), "999999999.00", "C"}, {41, QDate(2025, 7, 10), "888888888.00", "C"},
                   {40, QDate(2026, 2, 5), "999999999.00", "C"},  {41, QDate(2026, 2, 6), "888888888.00", "D"},
                   {40, QDate(2026, 2, 7), "6681263.00", "C"}};
    int sequencial = 200;
    for (const auto &b : bilhoes)
        QVERIFY(m.executa(QStringLiteral("insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, "
                                         "MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, "
                                         "MOV_BAIXADO) values (?, ?, ?, ?, 1, 1, 'B', ?, ?, ?, 'S')"),
                          {sequencial++, b.conta, b.data, b.data, QLatin1String(b.valor), QLatin1String(b.valor),
                           QLatin1String(b.dc)}));
    for (int i = 0; i < 1000; ++i) {
        const QDate data = i < 600 ? QDate(2025, 1, 1).addDays(i % 365) : QDate(2026, 3, 1).addDays(i % 300);
        QVERIFY(m.executa(QStringLiteral("insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, "
                                         "MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, "
                                         "MOV_BAIXADO) values (?, 42, ?, ?, 1, 1, 'C', ?, ?, 'D', 'S')"),
                          {1000 + i, data, data, QStringLiteral("999999999.99"), QStringLiteral("999999999.99")}));
    }
    QVERIFY(m_programa->inicia());
    // The period query's summary panel, as the start-up registers it.
    TfrmMovimentoConsultaPeriodo::DefineResumos(&GanchoResumos);
    m_programa->janela->resize(1366, 740);
}

void TestLegendas::cleanupTestCase()
{
    m_programa.reset();
}

void TestLegendas::legendasCabem_data()
{
    QTest::addColumn<int>("janela");
    QTest::addColumn<QString>("idioma");
    for (int i = 0; i < janelas().size(); ++i)
        for (const char *idioma : {"P", "I", "E", "F", "T"})
            QTest::addRow("%s %s", janelas().at(i).nome, idioma) << i << QString::fromLatin1(idioma);
}

void TestLegendas::legendasCabem()
{
    QFETCH(int, janela);
    QFETCH(QString, idioma);
    IdiomaAtual = idioma;
    TfrmPrincipal *principal = m_programa->janela;
    QVERIFY(principal);

    QPointer<QWidget> w = janelas().at(janela).abre(principal);
    QVERIFY(w);
    w->show();
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("KRV_TELAS")) {
        const QString pasta = qEnvironmentVariable("KRV_TELAS");
        QDir().mkpath(pasta);
        w->grab().save(QDir(pasta).filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')
                                            + QStringLiteral(".png")));
    }
    QStringList f = falhas(w);
    if (janelas().at(janela).botoesSobrepostos)
        f = semBotoesSobrepostos(f, w);
    // Its owner (the entry form, the period query) goes with it.
    QWidget *topo = w;
    while (topo->parentWidget() && topo->parentWidget() != principal)
        topo = topo->parentWidget();
    topo->close();
    delete topo;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("\n"))));
}

void TestLegendas::resumosComBarraDeRolagem_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    for (int tipo = 1; tipo <= 18; ++tipo)
        for (const char *idioma : {"P", "I", "E", "F", "T"})
            QTest::addRow("%d %s", tipo, idioma) << tipo << QString::fromLatin1(idioma);
}

// Each kind over the thirty accounts, expanded and then compact again: with
// the grid's scroll bar shown, every column still whole and in sight.
void TestLegendas::resumosComBarraDeRolagem()
{
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    IdiomaAtual = idioma;
    TfrmPrincipal *principal = m_programa->janela;
    QVERIFY(principal);

    QPointer<TfrmMovimentoConsultaPeriodo> c = CriaMovimentoConsultaPeriodo(principal);
    c->show();
    QCoreApplication::processEvents();
    c->edt_ContaCodigoInicial->setText(QStringLiteral("10"));
    c->edt_ContaCodigoFinal->setText(QStringLiteral("39"));
    c->dtp_DataInicial->setDate(QDate(1995, 1, 1));
    c->dtp_DataFinal->setDate(QDate(2024, 12, 31));
    c->marcaCaixa(c->chb_ComSaldoAnterior, true);
    c->bbt_MovimentoConsultarClick();
    QCoreApplication::processEvents();
    valoresMaiores(c);
    QPushButton *botao = c->botoesResumo.value(tipo - 1);
    QVERIFY(botao);
    QScrollBar *barra = c->dbg_Resumos->verticalScrollBar();
    // The balance kinds have one row: no scroll bar.
    const bool rola = !TipoSemOrdem(tipo);

    QStringList f;
    botao->click();
    QCOMPARE(c->consulta().EstadoGridResumo, QStringLiteral("2"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(barra->isVisibleTo(c), rola);
    f << comPrefixo(semBotoesSobrepostos(falhas(c), c), QStringLiteral("expanded: "));
    botao->click();
    QCOMPARE(c->consulta().EstadoGridResumo, QStringLiteral("1"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(barra->isVisibleTo(c), rola);
    f << comPrefixo(falhas(c), QStringLiteral("compact: "));

    c->close();
    delete c;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("\n"))));
}

void TestLegendas::valoresAlemDeUmBilhao_data()
{
    // Where: "consulta" (the listing, its totals and its bottom line),
    // "resumo" (a summary kind, expanded and compact), "saldos" (the
    // balances and their totals), "lancamentos" (the entry form's list).
    QTest::addColumn<QString>("onde");
    QTest::addColumn<QString>("contaFinal");
    QTest::addColumn<bool>("comSaldoAnterior");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    for (const char *idioma : {"P", "I", "E", "F", "T"}) {
        // Positive sums past a billion, then the negative ones near the longest.
        QTest::addRow("consulta 40-41 com saldo anterior %s", idioma)
            << "consulta" << "41" << true << 0 << QString::fromLatin1(idioma);
        QTest::addRow("consulta 40-41 sem saldo anterior %s", idioma)
            << "consulta" << "41" << false << 0 << QString::fromLatin1(idioma);
        QTest::addRow("consulta 40-42 com saldo anterior %s", idioma)
            << "consulta" << "42" << true << 0 << QString::fromLatin1(idioma);
        QTest::addRow("consulta 40-42 sem saldo anterior %s", idioma)
            << "consulta" << "42" << false << 0 << QString::fromLatin1(idioma);
        QTest::addRow("saldos %s", idioma) << "saldos" << "42" << true << 0 << QString::fromLatin1(idioma);
        QTest::addRow("lancamentos %s", idioma) << "lancamentos" << "40" << true << 0 << QString::fromLatin1(idioma);
    }
    for (int tipo = 1; tipo <= 18; ++tipo)
        for (const char *idioma : {"P", "I"})
            QTest::addRow("resumo %d %s", tipo, idioma) << "resumo" << "42" << true << tipo << QString::fromLatin1(idioma);
}

// Sums and balances past a billion, up to near the longest negative one:
// every value whole within its label or column and clear of its
// neighbours, the columns in sight.
void TestLegendas::valoresAlemDeUmBilhao()
{
    QFETCH(QString, onde);
    QFETCH(QString, contaFinal);
    QFETCH(bool, comSaldoAnterior);
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    IdiomaAtual = idioma;
    TfrmPrincipal *principal = m_programa->janela;
    QVERIFY(principal);

    QStringList f;
    QPointer<QWidget> janela;
    if (onde == QLatin1String("consulta") || onde == QLatin1String("resumo")) {
        TfrmMovimentoConsultaPeriodo *c = consultaBilhoes(principal, contaFinal, comSaldoAnterior);
        janela = c;
        QVERIFY(c->dbg_MovimentoConsultaPeriodo->model()->rowCount() > 0);
        if (onde == QLatin1String("resumo")) {
            QPushButton *botao = c->botoesResumo.value(tipo - 1);
            QVERIFY(botao);
            botao->click();
            QCOMPARE(c->consulta().EstadoGridResumo, QStringLiteral("2"));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(c->dbg_Resumos->model()->rowCount() > 0);
            f << comPrefixo(semBotoesSobrepostos(falhas(c), c) + valoresCortados(c), QStringLiteral("expanded: "));
            botao->click();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            f << comPrefixo(falhas(c) + valoresCortados(c), QStringLiteral("compact: "));
        } else {
            f << falhas(c) << valoresCortados(c);
        }
    } else if (onde == QLatin1String("saldos")) {
        auto *j = new TfrmSaldoContas;
        janela = j;
        j->show();
        QCoreApplication::processEvents();
        j->edt_SaldoContasContaInicial->setText(QStringLiteral("40"));
        j->edt_SaldoContasContaFinal->setText(contaFinal);
        j->dtp_DataLimiteSaldo->setDate(QDate(2026, 12, 31));
        j->sbt_SaldoContasPesquisarClick();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(j->dbg_SaldoContas->model()->rowCount(), 3);
        f << falhas(j) << valoresCortados(j);
    } else {
        auto *j = new TfrmMovimentoCadastra(principal);
        janela = j;
        j->show();
        QCoreApplication::processEvents();
        j->edt_ContaCodigo->setText(contaFinal);
        j->sbt_MovimentoContaPesquisaClick();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(j->dbg_MovimentoPesquisa->model()->rowCount() > 0);
        f << falhas(j) << valoresCortados(j);
    }
    if (qEnvironmentVariableIsSet("KRV_TELAS")) {
        const QString pasta = qEnvironmentVariable("KRV_TELAS");
        QDir().mkpath(pasta);
        janela->grab().save(QDir(pasta).filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')
                                                 + QStringLiteral(".png")));
    }
    janela->close();
    delete janela.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("\n"))));
}

void TestLegendas::lancamentosOrdenados_data()
{
    QTest::addColumn<QString>("idioma");
    for (const char *idioma : {"P", "I", "E", "F", "T"})
        QTest::newRow(idioma) << QString::fromLatin1(idioma);
}

// The entry form's list sorted by each of its columns in turn, its title
// clicked twice (one way, then the other): the sorted title, bold with its
// marker, whole in its column.
void TestLegendas::lancamentosOrdenados()
{
    QFETCH(QString, idioma);
    IdiomaAtual = idioma;
    QPointer<TfrmMovimentoCadastra> j = new TfrmMovimentoCadastra(m_programa->janela);
    j->show();
    QCoreApplication::processEvents();
    j->edt_ContaCodigo->setText(QStringLiteral("42"));
    j->sbt_MovimentoContaPesquisaClick();
    QCoreApplication::processEvents();
    QStringList f = comPrefixo(falhas(j), QStringLiteral("listed: "));
    // The last columns (D/C, BAIXADO, OBSERVAÇÃO) lie past the grid's
    // width, reached by its horizontal scroll bar.
    QHeaderView *titulos = j->dbg_MovimentoPesquisa->horizontalHeader();
    if (titulos->sectionPosition(8) + titulos->sectionSize(8) <= j->dbg_MovimentoPesquisa->viewport()->width()
        || j->dbg_MovimentoPesquisa->horizontalScrollBar()->maximum() <= 0)
        f << QStringLiteral("the last columns in sight without scrolling");
    for (int coluna = 0; coluna < j->dbg_MovimentoPesquisa->model()->columnCount(); ++coluna)
        for (const char *clique : {"clicked", "clicked again"}) {
            j->dbg_MovimentoPesquisaTitleClick(coluna);
            QCoreApplication::processEvents();
            f << comPrefixo(falhas(j), QStringLiteral("column %1 %2: ").arg(coluna).arg(QLatin1String(clique)));
        }
    j->close();
    delete j.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("\n"))));
}

void TestLegendas::introducaoDasMensagens_data()
{
    QTest::addColumn<QString>("idioma");
    for (const char *idioma : {"P", "I", "E", "F", "T"})
        QTest::newRow(idioma) << QString::fromLatin1(idioma);
}

// The user messages window's introduction as drawn: each of its lines a
// band of ink of its own, a clear pixel row between one line's lowest
// glyph and the next line's highest (the accent of "CRÍTICAS" under
// "SOPORTE TÉCNICO").
void TestLegendas::introducaoDasMensagens()
{
    QFETCH(QString, idioma);
    IdiomaAtual = idioma;
    TfrmSuporteTecnico j;
    j.show();
    QCoreApplication::processEvents();
    const QImage imagem = j.lbl_TextoExplicativoSuporteTecnico->grab().toImage();
    const QRgb fundo = imagem.pixel(imagem.width() - 1, 0);
    int faixas = 0;
    bool naFaixa = false;
    for (int y = 0; y < imagem.height(); ++y) {
        bool tinta = false;
        for (int x = 0; x < imagem.width() && !tinta; ++x)
            tinta = imagem.pixel(x, y) != fundo;
        if (tinta && !naFaixa)
            ++faixas;
        naFaixa = tinta;
    }
    int linhas = 0;
    for (const QString &linha : TextoTela(SuporteTecnicoTexts::Explicacao.em(idioma)).split(QLatin1Char('\n')))
        if (!linha.trimmed().isEmpty())
            ++linhas;
    QCOMPARE(faixas, linhas);
}

QTEST_MAIN(TestLegendas)
#include "tst_legendas.moc"
