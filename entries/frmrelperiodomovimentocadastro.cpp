/*
 * Gives a dialog that takes a date range and picks whether to filter by the movement date or the
 * effective date, then previews a report or writes a spreadsheet of the loaded account's entries.
 * Abre stores the mode in the global ModoImpressaoLancamentos. On first show, that mode decides
 * which of the print and Excel buttons appears, and GeraSql uses it to decide whether to build the
 * report preview. GeraSql checks the range and fills m_selecao through
 * RelMovimentoConta::Seleciona. The Excel path runs GeraSql first, then writes that same selection
 * while the entry form's gauge tracks progress.
 */
#include "entries/frmrelperiodomovimentocadastro.h"

#include "core/aplicatextos.h"
#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/datas.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/globals.h"
#include "core/parametros.h"
#include "core/previarelatorio.h"
#include "core/tiposmensagem.h"
#include "entries/frmmovimentocadastra.h"
#include "entries/lancamento.h"
#include "entries/lancamentotexts.h"
#include "entries/relmovimentocontatexts.h"
#include "platform/clientdataset.h"
#include "platform/waitcursor.h"

#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

// "P" shows the Excel button and "R" makes GeraSql show the report preview. Any other value shows
// the print button, but GeraSql then only selects.
QString ModoImpressaoLancamentos;
// A QPointer goes null by itself when the dialog is destroyed; the destructor also clears it.
QPointer<TfrmRelPeriodoMovimentoCadastro> frmRelPeriodoMovimentoCadastro;

using namespace RelMovimentoContaTexts;
namespace RM = RelMovimentoConta;

namespace {

constexpr int Largura = 380;
constexpr int Altura = 200;

// Builds a 96×46 tool button with a standard style icon above its text, placed at the given
// position.
QToolButton *botao(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone, int x, int y)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(objeto));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(pai->style()->standardIcon(icone));
    b->setIconSize(QSize(20, 20));
    b->setGeometry(x, y, 96, 46);
    return b;
}

} // namespace

// The entry form is both the dialog's owner and its parent. WA_DeleteOnClose deletes the dialog
// once it is closed after exec returns.
void TfrmRelPeriodoMovimentoCadastro::Abre(TfrmMovimentoCadastra *cadastro, const QString &modo)
{
    ModoImpressaoLancamentos = modo;
    auto *dialogo = new TfrmRelPeriodoMovimentoCadastro(cadastro, cadastro);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->exec();
}

TfrmRelPeriodoMovimentoCadastro::TfrmRelPeriodoMovimentoCadastro(TfrmMovimentoCadastra *cadastro, QWidget *parent)
    : QDialog(parent), m_cadastro(cadastro)
{
    setObjectName(QStringLiteral("frmRelPeriodoMovimentoCadastro"));
    frmRelPeriodoMovimentoCadastro = this;
    QFont fonte(FamiliaJanelas());
    fonte.setPixelSize(12);
    setFont(fonte);
    montaComponentes();
    setFixedSize(Largura, Altura);
}

TfrmRelPeriodoMovimentoCadastro::~TfrmRelPeriodoMovimentoCadastro()
{
    // The pointer is cleared only while it still names this dialog, so a newer dialog's entry is
    // kept.
    if (frmRelPeriodoMovimentoCadastro == this)
        frmRelPeriodoMovimentoCadastro = nullptr;
}

QString TfrmRelPeriodoMovimentoCadastro::txt(const TextoIdiomas &t) const
{
    const QString s = t.em(IdiomaAtual);
    // A null string for the current language falls back to the text in t.p, while an empty but
    // non-null string is used as it is.
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

void TfrmRelPeriodoMovimentoCadastro::montaComponentes()
{
    lbl_PeriodoDoMovimento = new QLabel(this);
    lbl_PeriodoDoMovimento->setObjectName(QStringLiteral("lbl_PeriodoDoMovimento"));
    lbl_PeriodoDoMovimento->setAlignment(Qt::AlignCenter);
    lbl_PeriodoDoMovimento->setGeometry(8, 8, Largura - 16, 20);
    QFont negrito = lbl_PeriodoDoMovimento->font();
    negrito.setBold(true);
    lbl_PeriodoDoMovimento->setFont(negrito);

    const auto rotulo = [this](const char *nome, int x, int y, int w) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        l->setGeometry(x, y, w, 18);
        return l;
    };
    lbl_DataInicial = rotulo("lbl_DataInicial", 30, 36, 140);
    lbl_DataFinal = rotulo("lbl_DataFinal", 210, 36, 140);
    lbl_a = rotulo("lbl_a", 160, 60, 40);

    const auto data = [this](const char *nome, int x) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QLatin1String(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setGeometry(x, 56, 124, 26);
        // Both date inputs send their events to this dialog's eventFilter for focus colours and
        // the end-date reset.
        d->installEventFilter(this);
        return d;
    };
    dtp_DataInicial = data("dtp_DataInicial", 30);
    dtp_DataFinal = data("dtp_DataFinal", 210);
    setTabOrder(dtp_DataInicial, dtp_DataFinal);

    rb_DataMovimento = new QRadioButton(this);
    rb_DataMovimento->setObjectName(QStringLiteral("rb_DataMovimento"));
    rb_DataMovimento->setGeometry(30, 94, 175, 22);
    rb_DataMovimento->setChecked(true);
    rb_DataEfetivacao = new QRadioButton(this);
    rb_DataEfetivacao->setObjectName(QStringLiteral("rb_DataEfetivacao"));
    rb_DataEfetivacao->setGeometry(210, 94, 165, 22);
    setTabOrder(dtp_DataFinal, rb_DataMovimento);
    setTabOrder(rb_DataMovimento, rb_DataEfetivacao);

    sbt_MovimentoImprimir = botao(this, "sbt_MovimentoImprimir", QStyle::SP_FileDialogInfoView, 30, 136);
    // The Excel button sits exactly where the print button is; FormShow makes only one of them
    // visible.
    sbt_ExportaExcel = botao(this, "sbt_ExportaExcel", QStyle::SP_FileDialogListView, 30, 136);
    sbt_ExportaExcel->setText(QStringLiteral("E&xcel"));
    sbt_ExportaExcel->hide();
    sbt_PeriodoImpressaoSair = botao(this, "sbt_PeriodoImpressaoSair", QStyle::SP_DialogCloseButton,
                                     Largura - 126, 136);

    connect(sbt_MovimentoImprimir, &QToolButton::clicked, this, [this] { GeraSql(); });
    connect(sbt_ExportaExcel, &QToolButton::clicked, this, &TfrmRelPeriodoMovimentoCadastro::sbt_ExportaExcelClick);
    connect(sbt_PeriodoImpressaoSair, &QToolButton::clicked, this,
            &TfrmRelPeriodoMovimentoCadastro::sbt_PeriodoImpressaoSairClick);
}

void TfrmRelPeriodoMovimentoCadastro::aplicaTextos()
{
    setWindowTitle(TituloTela(txt(Janela)));
    // Captions are matched to widgets by object name; names with no widget are skipped, and other
    // widget types get no text. Tooltips take the current language's text with no fallback.
    for (const Texto &t : Legendas)
        if (auto *w = findChild<QWidget *>(QLatin1String(t.objeto))) {
            if (auto *l = qobject_cast<QLabel *>(w))
                l->setText(txt(t.texto));
            else if (auto *r = qobject_cast<QRadioButton *>(w))
                r->setText(txt(t.texto));
            else if (auto *b = qobject_cast<QToolButton *>(w))
                b->setText(txt(t.texto));
        }
    for (const Texto &t : Dicas)
        if (auto *w = findChild<QWidget *>(QLatin1String(t.objeto)))
            w->setToolTip(t.texto.em(IdiomaAtual));
}

void TfrmRelPeriodoMovimentoCadastro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show, so hiding and showing again keeps the user's dates.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TfrmRelPeriodoMovimentoCadastro::FormShow()
{
    const QDate hoje = Lancamento::Hoje();
    // The range starts on the first of today's month, so a day of 14 March gives 1 March.
    dtp_DataInicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    dtp_DataFinal->setDate(UltimoDiaMes(hoje));
    aplicaTextos();
    const bool planilha = ModoImpressaoLancamentos == QLatin1String("P");
    sbt_MovimentoImprimir->setVisible(!planilha);
    sbt_ExportaExcel->setVisible(planilha);
    dtp_DataInicial->setFocus();
}

bool TfrmRelPeriodoMovimentoCadastro::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == dtp_DataInicial || objeto == dtp_DataFinal) {
        auto *campo = static_cast<QWidget *>(objeto);
        if (evento->type() == QEvent::FocusIn) {
            MudaCorEdit(campo);
        } else if (evento->type() == QEvent::FocusOut) {
            VoltaCorEdit(campo);
            if (objeto == dtp_DataInicial)
                dtp_DataInicialExit();
        }
    }
    // The base class still sees every event, so focus and keys are never swallowed here.
    return QDialog::eventFilter(objeto, evento);
}

void TfrmRelPeriodoMovimentoCadastro::dtp_DataInicialExit()
{
    // Leaving the start date overwrites the end date, even one the user has already typed.
    dtp_DataFinal->setDate(UltimoDiaMes(dtp_DataInicial->date()));
}

void TfrmRelPeriodoMovimentoCadastro::sbt_PeriodoImpressaoSairClick()
{
    close();
}

// Gives 0 when there is no entry form, or when the code text is not a whole number.
int TfrmRelPeriodoMovimentoCadastro::contaCarregada() const
{
    if (!m_cadastro)
        return 0;
    // The account whose list is loaded, as a number; the field's text only
    // before a load.
    const QVariant carregada = m_cadastro->lista()->param(QStringLiteral("CODCON"));
    if (carregada.isValid() && !carregada.isNull())
        return carregada.toInt();
    return Lancamento::CodigoInteiro(m_cadastro->edt_ContaCodigo->text()).value_or(0);
}

RelMovimentoConta::Contexto TfrmRelPeriodoMovimentoCadastro::contexto() const
{
    RM::Contexto c;
    c.idioma = IdiomaAtual;
    c.inicio = dtp_DataInicial->date();
    c.fim = dtp_DataFinal->date();
    c.base = rb_DataMovimento->isChecked() ? RM::BaseData::Movimento : RM::BaseData::Efetivacao;
    c.ordem = TituloOrdemLancamento;
    // The heading is read only when dmPrincipal exists; otherwise it is left as the default.
    if (dmPrincipal)
        c.cabecalho = Parametros(dmPrincipal).cabecalho();
    return c;
}

TfrmRelPeriodoMovimentoCadastro::Resultado TfrmRelPeriodoMovimentoCadastro::GeraSql()
{
    const QString titulo = TituloMensagem(IdiomaAtual);
    // An end date before the start date is refused before any query runs, and focus goes to the
    // end date.
    if (dtp_DataFinal->date() < dtp_DataInicial->date()) {
        CaixaMensagem(titulo, txt(DataInicialMaior), TipoInformacao);
        PassaParaCampo(dtp_DataFinal);
        return Resultado::Parou;
    }
    // The busy cursor lasts until the function returns, covering both the query and the preview.
    const WaitCursor espera;
    RM::Contexto c = contexto();
    QString erro;
    if (!RM::Seleciona(dmPrincipal->connectionName(), contaCarregada(), c.inicio, c.fim, c.base, OrdemLancamento,
                       &m_selecao, &erro)) {
        CaixaMensagem(titulo, txt(LancamentoTexts::ListagemNaoLida) + erro, TipoInformacao);
        return Resultado::Falhou;
    }
    // An empty selection is reported as Vazio, which is neither a stop nor a failure.
    if (m_selecao.quantidade() == 0) {
        CaixaMensagem(txt(TituloSemMovimentos), txt(SemMovimentos), TipoInformacao);
        PassaParaCampo(dtp_DataFinal);
        return Resultado::Vazio;
    }
    // Only mode "R" builds the preview; the Excel mode just uses the selection left in m_selecao.
    if (ModoImpressaoLancamentos == QLatin1String("R")) {
        c.logo = dmPrincipal->RecuperaImagemParaRelatorio();
        c.rodape = dmPrincipal->RODAPERELATORIO();
        RM::TfrmRelImpressaoMovimentoCadastro relatorio(&m_selecao, c);
        MostraRelatorio(relatorio.relatorio(), this);
    }
    return Resultado::Selecionou;
}

void TfrmRelPeriodoMovimentoCadastro::sbt_ExportaExcelClick()
{
    const QString arquivo = SelecionaArquivoExcel(this);
    // The file is chosen before the query, and CancelaExcel being "S" ends the export without
    // selecting anything.
    if (CancelaExcel == QLatin1String("S"))
        return;
    const WaitCursor espera;
    const Resultado r = GeraSql();
    // Only Parou and Falhou stop here; a Vazio result, after its message, still goes on to write
    // the file.
    if (r == Resultado::Parou || r == Resultado::Falhou)
        return;
    RM::Contexto c = contexto();
    c.imagemExcel = dmPrincipal->RecuperaImagemParaExcel();
    RM::PlanilhaMovimentoConta planilha(&m_selecao, c);

    // The entry form's gauge, under its shortened grid.
    QProgressBar *gauge = m_cadastro ? m_cadastro->gg_RegistrosPeriodo : nullptr;
    QTableView *grade = m_cadastro ? m_cadastro->dbg_MovimentoPesquisa : nullptr;
    QRect gradeAntes;
    QRect gaugeAntes;
    if (gauge && grade) {
        gradeAntes = grade->geometry();
        gaugeAntes = gauge->geometry();
        // The grid is cut by 18 px, and the 14 px gauge is placed 3 px below it. The old
        // geometries are saved so both can be put back.
        grade->resize(grade->width(), grade->height() - 18);
        gauge->setGeometry(grade->x(), grade->geometry().bottom() + 3, grade->width(), 14);
        // The maximum is at least 1, so an empty selection does not give a 0–0 range.
        gauge->setRange(0, qMax(1, m_selecao.quantidade()));
        gauge->setValue(0);
        gauge->show();
        planilha.progresso = [gauge](int linhas) {
            gauge->setValue(linhas);
            // Repaints the gauge while the file is written, leaving user input unhandled until the
            // export ends.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    }
    const bool gravou = planilha.grava(arquivo);
    // The gauge is hidden and both geometries restored whether or not the write worked.
    if (gauge && grade) {
        gauge->hide();
        gauge->setGeometry(gaugeAntes);
        grade->setGeometry(gradeAntes);
    }
    if (!gravou) {
        CaixaMensagem(TituloMensagem(IdiomaAtual), txt(PlanilhaNaoGravada) + planilha.erro(), TipoInformacao);
        return;
    }
    // The written file is opened only after a successful write.
    AbrePlanilhaGravada(arquivo);
}
