/*
 * Runs a modal dialog that links up to four pictures, each with a note, to one record of a calling
 * form, which is either an entry or a receipt. The record is found through IL::VinculoDoChamador.
 * VinculaImagens first checks that the caller's data set stands on the requested key, then runs
 * the dialog. On first show the dialog decodes all four slots into thumbnails and selects a slot.
 * Include or alter picks a JPEG file, prepares it and shows it. Save and delete write through IL,
 * and exit can ask about unsaved work before calling the caller's update callback. Handlers share
 * state through the file-scope strings NumeroImagem (selected slot), ModoImagem (mode) and
 * AlterouImagens (whether a write succeeded). The large view qr_Imagem5 zooms in 10% steps and is
 * moved by the pan buttons.
 */
#include "entries/frmvinculaimagenslancamento.h"

#include "core/aplicatextos.h"
#include "core/componentesjanela.h"
#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/globals.h"
#include "core/previarelatorio.h"
#include "core/tiposmensagem.h"
#include "entries/frmmovimentocadastra.h"
#include "entries/imagenstexts.h"
#include "entries/relimagem.h"
#include "platform/clientdataset.h"
#include "platform/savefiledialog.h"
#include "platform/waitcursor.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

// Name of the calling form; set by VinculaImagens and again by the constructor.
QString FormChamadorImagem;
// Empty when idle, "I" while including a picture and "A" while altering one; cleared by FormShow,
// save and cancel.
QString ModoImagem;
// Selected slot as text, "1" to "4", written by rb_ImagemClick; slotAtual reads it back.
QString NumeroImagem;
// "N" from FormShow, "S" once a store or delete succeeds; exit calls the caller's update only on
// "S".
QString AlterouImagens;
// Set by the constructor; the destructor clears it only while it still points at that dialog.
QPointer<TfrmVinculaImagensLancamento> frmVinculaImagensLancamento;

using namespace ImagensTexts;
namespace IL = ImagensLancamento;

namespace {

// Holds an injected file chooser in a function-local static, so it is shared by every dialog. When
// it tests true, it replaces both file dialogs: it is called with false to open a picture and with
// true to save one, and an empty result means no choice was made.
TfrmVinculaImagensLancamento::EscolhaArquivo &escolhaArquivo()
{
    static TfrmVinculaImagensLancamento::EscolhaArquivo escolha;
    return escolha;
}

// Tool-bar buttons are 42 high, and 66 wide unless a width is given.
QToolButton *botaoBarra(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone, int x, int largura = 66)
{
    return BotaoBarra(pai, objeto, icone, x, largura, 42);
}

// A non-empty text replaces the icon; the 26x26 size holds until a caller sets a geometry, as the
// zoom buttons do.
QToolButton *botaoPequeno(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone, const QString &texto = {})
{
    QToolButton *b = BotaoPequeno(pai, objeto, icone);
    if (!texto.isEmpty()) {
        b->setIcon(QIcon());
        b->setText(texto);
    }
    b->resize(26, 26);
    return b;
}

// Where thumbnails stand: slots 1 and 2 at the left, 3 and 4 at the right.
constexpr int EsquerdaMiniatura[4] = {22, 22, 855, 855};
// Indexed by slot minus one, together with EsquerdaMiniatura. Example: slot 3 has its thumbnail at
// (855, 115) and its selector 24 pixels higher, at y 91.
constexpr int TopoMiniatura[4] = {115, 405, 115, 405};
constexpr int TopoVisorPadrao = 89;

} // namespace

// Replaces the shared chooser for all later dialogs, not only the open one.
void TfrmVinculaImagensLancamento::DefineEscolhaArquivo(EscolhaArquivo escolha)
{
    escolhaArquivo() = std::move(escolha);
}

// Returns false without opening anything when the link is invalid, the caller's data set is closed
// or empty, or the key is not found. The current record is compared first, so locate runs only
// when the cursor stands elsewhere. Otherwise it returns true once the modal exec returns.
bool TfrmVinculaImagensLancamento::VinculaImagens(QWidget *dono, const QString &formChamador, qint64 chave,
                                                  AtualizaChamador atualiza)
{
    const IL::Vinculo v = IL::VinculoDoChamador(formChamador, dmPrincipal);
    if (!v.valido() || !v.dados->isActive() || v.dados->isEmpty())
        return false;
    // locate moves the caller's cursor to the key, and the dialog's link then reads that record.
    if (v.dados->asInteger(v.chave) != chave && !v.dados->locate(v.chave, chave))
        return false;
    FormChamadorImagem = formChamador;
    auto *janela = new TfrmVinculaImagensLancamento(formChamador, dono);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->defineAtualizacao(std::move(atualiza));
    // exec blocks until the dialog finishes; the callback passed in runs from the exit handler
    // before then.
    janela->exec();
    return true;
}

// Uses the MOV_SEQUE of the entry list's current row as the key; an inactive or empty list opens
// nothing.
void TfrmVinculaImagensLancamento::AbreDoCadastro(TfrmMovimentoCadastra *janela)
{
    ClientDataSet *lista = janela->lista();
    if (!lista->isActive() || lista->isEmpty())
        return;
    const qint64 sequencia = lista->asInteger(QStringLiteral("MOV_SEQUE"));
    // Guarded pointer: if the entry form is gone before the callback runs, the callback does
    // nothing.
    QPointer<TfrmMovimentoCadastra> cadastro = janela;
    // After a change the callback reruns the form's query, restores the list's order and selects
    // the row with the same key again.
    VinculaImagens(janela, QString::fromLatin1(IL::ChamadorCadastra), sequencia, [cadastro](qint64 chave) {
        if (!cadastro)
            return;
        ClientDataSet *l = cadastro->lista();
        // If the query fails, the list's order, selected row and note are left as they are.
        if (!cadastro->ExecutaSql())
            return;
        // The list's order comes back: reading it again drops its index.
        const QString ordem = OrdemLancamento;
        // OrdemLancamento holds a field name, an underscore and a suffix. Example:
        // "MOV_VALOR_DESC" gives the field "MOV_VALOR" in descending order; any other suffix gives
        // ascending.
        const bool desc = ordem.endsWith(QLatin1String("_DESC"));
        const QString campo = ordem.left(ordem.lastIndexOf(QLatin1Char('_')));
        // An empty or unknown field leaves the list in whatever order the new read left it.
        if (!campo.isEmpty() && l->fieldIndex(campo) >= 0) {
            // The index is created only once under the order's name and reused after that.
            if (!l->hasIndex(ordem))
                l->addIndex(ordem, campo, desc);
            l->setIndexName(ordem);
        }
        // The grid row is selected only if the key is still present after the new read.
        if (l->locate(QStringLiteral("MOV_SEQUE"), chave, ClientDataSet::CaseInsensitive)) {
            QTableView *grade = cadastro->dbg_MovimentoPesquisa;
            grade->clearSelection();
            grade->selectRow(l->recNo());
        }
        cadastro->Observacao();
    });
}

// m_vinculo is built from the same caller name that VinculaImagens checked, so it refers to the
// record the cursor was moved to.
TfrmVinculaImagensLancamento::TfrmVinculaImagensLancamento(const QString &formChamador, QWidget *parent)
    : QDialog(parent), m_vinculo(IL::VinculoDoChamador(formChamador, dmPrincipal))
{
    setObjectName(QStringLiteral("frmVinculaImagensLancamento"));
    frmVinculaImagensLancamento = this;
    FormChamadorImagem = formChamador;
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without the system buttons,
    // so exit goes through the dialog's own button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QFont fonte(FamiliaJanelas());
    fonte.setPixelSize(11);
    setFont(fonte);
    montaComponentes();
    // The size is fixed because every control is placed by absolute coordinates.
    setFixedSize(LarguraJanela, AlturaJanela);
}

TfrmVinculaImagensLancamento::~TfrmVinculaImagensLancamento()
{
    // The check keeps a newer dialog's registration from being cleared by an older dialog's
    // destruction.
    if (frmVinculaImagensLancamento == this)
        frmVinculaImagensLancamento = nullptr;
}

QString TfrmVinculaImagensLancamento::txt(const TextoIdiomas &t) const
{
    // Only a null text falls back to t.p; an empty translation is shown as empty.
    const QString s = t.em(IdiomaAtual);
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

void TfrmVinculaImagensLancamento::mensagem(const QString &texto)
{
    CaixaMensagem(TituloMensagem(IdiomaAtual), texto, TipoInformacao);
}

QRadioButton *TfrmVinculaImagensLancamento::seletor(int slot) const
{
    // The slot is clamped into 1..4, so 0 gives slot 1 and 9 gives slot 4.
    QRadioButton *const s[4] = {rb_Imagem1, rb_Imagem2, rb_Imagem3, rb_Imagem4};
    return s[qBound(1, slot, 4) - 1];
}

QLabel *TfrmVinculaImagensLancamento::quadro(int slot) const
{
    QLabel *const q[4] = {qr_Imagem1, qr_Imagem2, qr_Imagem3, qr_Imagem4};
    return q[qBound(1, slot, 4) - 1];
}

int TfrmVinculaImagensLancamento::slotAtual() const
{
    const int n = NumeroImagem.toInt();
    // Text that is not a number converts to 0 and so gives slot 1, as does any value out of range.
    return n >= 1 && n <= 4 ? n : 1;
}

QSize TfrmVinculaImagensLancamento::tamanhoJanela() const
{
    // Frame geometry includes the title bar and borders, so this size is larger than the client
    // area; the pan code uses it as its bounds.
    return frameGeometry().size();
}

// ---------------------------------------------------------------------------
// Components

void TfrmVinculaImagensLancamento::montaComponentes()
{
    using S = QStyle;
    // The tool bar's ground: a zoomed picture passes under it.
    auto *barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("pn_BarraImagens"));
    barra->setAutoFillBackground(true);
    // The bar spans the whole width, 44 high, and is filled so that a zoomed view passing under it
    // stays hidden.
    barra->setGeometry(0, 0, LarguraJanela, 44);
    int x = 2;
    // Returns the current x and moves on by the width plus a 2-pixel gap. Example: the six 66-wide
    // buttons land at 2, 70, 138, 206, 274 and 342, and the 130-wide one at 410. Adding 20 then
    // puts the zoom buttons at 562, 598 and 634.
    const auto proximo = [&x](int largura = 66) { const int r = x; x += largura + 2; return r; };
    sbt_ImagemIncluir = botaoBarra(this, "sbt_ImagemIncluir", S::SP_FileIcon, proximo());
    sbt_ImagemAlterar = botaoBarra(this, "sbt_ImagemAlterar", S::SP_FileDialogDetailedView, proximo());
    sbt_ImagemCancelar = botaoBarra(this, "sbt_ImagemCancelar", S::SP_DialogCancelButton, proximo());
    sbt_ImagemExcluir = botaoBarra(this, "sbt_ImagemExcluir", S::SP_TrashIcon, proximo());
    sbt_ImagemGravar = botaoBarra(this, "sbt_ImagemGravar", S::SP_DialogSaveButton, proximo());
    sbt_ImagemImprimir = botaoBarra(this, "sbt_ImagemImprimir", S::SP_FileDialogInfoView, proximo());
    sbt_ImagemRecuperar = botaoBarra(this, "sbt_ImagemRecuperar", S::SP_DriveFDIcon, proximo(130), 130);
    x += 20;
    bbt_ZoomMenos = botaoPequeno(this, "bbt_ZoomMenos", S::SP_ArrowDown, QStringLiteral("−"));
    bbt_ZoomMenos->setGeometry(proximo(34), 10, 34, 28);
    bbt_TamanhoOriginal = botaoPequeno(this, "bbt_TamanhoOriginal", S::SP_BrowserReload);
    bbt_TamanhoOriginal->setGeometry(proximo(34), 10, 34, 28);
    bbt_ZoomMais = botaoPequeno(this, "bbt_ZoomMais", S::SP_ArrowUp, QStringLiteral("+"));
    bbt_ZoomMais->setGeometry(proximo(34), 10, 34, 28);
    // The exit button is pinned 70 pixels from the right edge, apart from the run of buttons.
    sbt_ImagemSair = botaoBarra(this, "sbt_ImagemSair", S::SP_DialogCloseButton, LarguraJanela - 70);

    gb_DescricaoLancamentoAtual = new QGroupBox(this);
    gb_DescricaoLancamentoAtual->setObjectName(QStringLiteral("gb_DescricaoLancamentoAtual"));
    // Sits right under the tool bar, with the same left edge and width as the landscape view.
    gb_DescricaoLancamentoAtual->setGeometry(EsquerdaPaisagem, 44, LarguraPaisagem, 44);
    gb_DescricaoLancamentoAtual->setAutoFillBackground(true);
    lbl_MovimentoDescricao = new QLabel(gb_DescricaoLancamentoAtual);
    lbl_MovimentoDescricao->setObjectName(QStringLiteral("lbl_MovimentoDescricao"));
    lbl_MovimentoDescricao->setGeometry(8, 18, LarguraPaisagem - 16, 20);
    QFont negrito = lbl_MovimentoDescricao->font();
    negrito.setBold(true);
    lbl_MovimentoDescricao->setFont(negrito);

    qr_Imagem5 = new QLabel(this);
    qr_Imagem5->setObjectName(QStringLiteral("qr_Imagem5"));
    // Scaled contents let zoom work by resizing the label alone; the pixmap is never rescaled.
    qr_Imagem5->setScaledContents(true);
    qr_Imagem5->setGeometry(EsquerdaPaisagem, TopoVisor, LarguraPaisagem, AlturaVisor);

    for (int n = 1; n <= 4; ++n) {
        auto *rb = new QRadioButton(this);
        rb->setObjectName(QStringLiteral("rb_Imagem%1").arg(n));
        // The selectors are not auto-exclusive; rb_ImagemClick checks and unchecks all four
        // itself.
        rb->setAutoExclusive(false);
        // Each selector sits 24 pixels above its thumbnail, and each thumbnail starts at landscape
        // height.
        rb->setGeometry(EsquerdaMiniatura[n - 1], TopoMiniatura[n - 1] - 24, LarguraMiniatura, 22);
        auto *q = new QLabel(this);
        q->setObjectName(QStringLiteral("qr_Imagem%1").arg(n));
        q->setScaledContents(true);
        q->setFrameShape(QFrame::Box);
        q->setGeometry(EsquerdaMiniatura[n - 1], TopoMiniatura[n - 1], LarguraMiniatura, AlturaPaisagem);
        // n is captured by value, so each selector reports its own slot.
        connect(rb, &QRadioButton::clicked, this, [this, n] { rb_ImagemClick(n); });
        (n == 1 ? rb_Imagem1 : n == 2 ? rb_Imagem2 : n == 3 ? rb_Imagem3 : rb_Imagem4) = rb;
        (n == 1 ? qr_Imagem1 : n == 2 ? qr_Imagem2 : n == 3 ? qr_Imagem3 : qr_Imagem4) = q;
    }

    gb_ObservacaoImagem = new QGroupBox(this);
    gb_ObservacaoImagem->setObjectName(QStringLiteral("gb_ObservacaoImagem"));
    gb_ObservacaoImagem->setGeometry(EsquerdaPaisagem, 628, 500, 48);
    gb_ObservacaoImagem->setAutoFillBackground(true);
    edt_ObservacaoImagem = new QLineEdit(gb_ObservacaoImagem);
    edt_ObservacaoImagem->setObjectName(QStringLiteral("edt_ObservacaoImagem"));
    // The note is limited to IL::TamanhoNota characters.
    edt_ObservacaoImagem->setMaxLength(IL::TamanhoNota);
    edt_ObservacaoImagem->setGeometry(8, 18, 484, 24);

    bbt_DeslocamentoCimaMaximo = botaoPequeno(this, "bbt_DeslocamentoCimaMaximo", S::SP_ArrowUp, QStringLiteral("⤒"));
    bbt_DeslocamentoCima = botaoPequeno(this, "bbt_DeslocamentoCima", S::SP_ArrowUp);
    bbt_DeslocamentoBaixo = botaoPequeno(this, "bbt_DeslocamentoBaixo", S::SP_ArrowDown);
    bbt_DeslocamentoBaixoMaximo = botaoPequeno(this, "bbt_DeslocamentoBaixoMaximo", S::SP_ArrowDown,
                                               QStringLiteral("⤓"));
    bbt_DeslocamentoEsquerdaMaximo = botaoPequeno(this, "bbt_DeslocamentoEsquerdaMaximo", S::SP_ArrowLeft,
                                                  QStringLiteral("⇤"));
    bbt_DeslocamentoEsquerda = botaoPequeno(this, "bbt_DeslocamentoEsquerda", S::SP_ArrowLeft);
    bbt_DeslocamentoDireita = botaoPequeno(this, "bbt_DeslocamentoDireita", S::SP_ArrowRight);
    bbt_DeslocamentoDireitaMaximo = botaoPequeno(this, "bbt_DeslocamentoDireitaMaximo", S::SP_ArrowRight,
                                                 QStringLiteral("⇥"));
    // The horizontal pan row sits right of the 500-wide note group, its buttons 28 apart at y 644;
    // the vertical column is placed later by colocaPanVertical.
    const int xh = EsquerdaPaisagem + 510;
    bbt_DeslocamentoEsquerdaMaximo->move(xh, 644);
    bbt_DeslocamentoEsquerda->move(xh + 28, 644);
    bbt_DeslocamentoDireita->move(xh + 56, 644);
    bbt_DeslocamentoDireitaMaximo->move(xh + 84, 644);
    // Pan buttons stay hidden until a zoom makes the view overflow the window.
    mostraPanVertical(false);
    mostraPanHorizontal(false);

    connect(sbt_ImagemIncluir, &QToolButton::clicked, this, &TfrmVinculaImagensLancamento::sbt_ImagemIncluirClick);
    connect(sbt_ImagemAlterar, &QToolButton::clicked, this, &TfrmVinculaImagensLancamento::sbt_ImagemAlterarClick);
    connect(sbt_ImagemCancelar, &QToolButton::clicked, this, &TfrmVinculaImagensLancamento::sbt_ImagemCancelarClick);
    connect(sbt_ImagemExcluir, &QToolButton::clicked, this, &TfrmVinculaImagensLancamento::sbt_ImagemExcluirClick);
    connect(sbt_ImagemGravar, &QToolButton::clicked, this, &TfrmVinculaImagensLancamento::sbt_ImagemGravarClick);
    connect(sbt_ImagemImprimir, &QToolButton::clicked, this, &TfrmVinculaImagensLancamento::sbt_ImagemImprimirClick);
    connect(sbt_ImagemRecuperar, &QToolButton::clicked, this,
            &TfrmVinculaImagensLancamento::sbt_ImagemRecuperarClick);
    connect(sbt_ImagemSair, &QToolButton::clicked, this, &TfrmVinculaImagensLancamento::sbt_ImagemSairClick);
    connect(bbt_ZoomMais, &QToolButton::clicked, this, &TfrmVinculaImagensLancamento::bbt_ZoomMaisClick);
    connect(bbt_ZoomMenos, &QToolButton::clicked, this, &TfrmVinculaImagensLancamento::bbt_ZoomMenosClick);
    connect(bbt_TamanhoOriginal, &QToolButton::clicked, this,
            &TfrmVinculaImagensLancamento::bbt_TamanhoOriginalClick);
    connect(bbt_DeslocamentoCima, &QToolButton::clicked, this,
            &TfrmVinculaImagensLancamento::bbt_DeslocamentoCimaClick);
    connect(bbt_DeslocamentoCimaMaximo, &QToolButton::clicked, this,
            &TfrmVinculaImagensLancamento::bbt_DeslocamentoCimaMaximoClick);
    connect(bbt_DeslocamentoBaixo, &QToolButton::clicked, this,
            &TfrmVinculaImagensLancamento::bbt_DeslocamentoBaixoClick);
    connect(bbt_DeslocamentoBaixoMaximo, &QToolButton::clicked, this,
            &TfrmVinculaImagensLancamento::bbt_DeslocamentoBaixoMaximoClick);
    connect(bbt_DeslocamentoEsquerda, &QToolButton::clicked, this,
            &TfrmVinculaImagensLancamento::bbt_DeslocamentoEsquerdaClick);
    connect(bbt_DeslocamentoEsquerdaMaximo, &QToolButton::clicked, this,
            &TfrmVinculaImagensLancamento::bbt_DeslocamentoEsquerdaMaximoClick);
    connect(bbt_DeslocamentoDireita, &QToolButton::clicked, this,
            &TfrmVinculaImagensLancamento::bbt_DeslocamentoDireitaClick);
    connect(bbt_DeslocamentoDireitaMaximo, &QToolButton::clicked, this,
            &TfrmVinculaImagensLancamento::bbt_DeslocamentoDireitaMaximoClick);
}

void TfrmVinculaImagensLancamento::aplicaTextos()
{
    setWindowTitle(TituloTela(txt(Janela)));
    // Button texts and tips come from the Botoes table, matched by object name; a name with no
    // matching button is skipped.
    for (const Botao &b : Botoes) {
        if (auto *w = findChild<QToolButton *>(QLatin1String(b.objeto))) {
            w->setText(txt(b.legenda));
            w->setToolTip(txt(b.dica));
        }
    }
    for (int n = 1; n <= 4; ++n) {
        // Each selector label and tip gets its slot number appended.
        seletor(n)->setText(txt(Seletor) + QString::number(n));
        seletor(n)->setToolTip(txt(DicaSeletor) + QString::number(n));
    }
    // A receipt link and an entry link get different group titles.
    gb_DescricaoLancamentoAtual->setTitle(txt(m_vinculo.recibo ? GrupoDescricaoRecibo : GrupoDescricaoLancamento));
    gb_ObservacaoImagem->setTitle(txt(GrupoObservacao));
    edt_ObservacaoImagem->setToolTip(txt(DicaObservacao));
    for (const Dica &d : DicasVisor)
        if (auto *w = findChild<QToolButton *>(QLatin1String(d.objeto)))
            w->setToolTip(txt(d.texto));
    // The zoom tips are fixed Latin-1 texts and do not follow the language.
    bbt_ZoomMenos->setToolTip(QString::fromLatin1(DicaZoomMenos));
    bbt_ZoomMais->setToolTip(QString::fromLatin1(DicaZoomMais));
}

// ---------------------------------------------------------------------------
// Showing

void TfrmVinculaImagensLancamento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs on the first show only, so hiding and showing again does not reload the slots.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TfrmVinculaImagensLancamento::FormShow()
{
    AlterouImagens = QStringLiteral("N");
    aplicaTextos();
    ModoImagem.clear();
    m_arquivoEscolhido.clear();
    m_preparada.reset();
    lbl_MovimentoDescricao->setText(m_vinculo.textoDescricao());
    int primeiro = 0;
    // All four slots are decoded up front, because the thumbnail heights later tell the handlers
    // each picture's orientation.
    for (int n = 1; n <= 4; ++n) {
        RecuperaImagem(n);
        // The first slot with stored bytes is chosen, even when those bytes do not decode.
        // Example: only slot 3 stored gives slot 3; nothing stored gives slot 1.
        if (!primeiro && !m_vinculo.imagem(n).isEmpty())
            primeiro = n;
    }
    rb_ImagemClick(primeiro ? primeiro : 1);
    HabilitaRadioButton();
    // Nothing is being edited yet, so the note, cancel and save stay off whatever the selected
    // slot holds.
    edt_ObservacaoImagem->setEnabled(false);
    sbt_ImagemCancelar->setEnabled(false);
    sbt_ImagemGravar->setEnabled(false);
}

void TfrmVinculaImagensLancamento::StatusBotoes(const QString &codigo)
{
    // "1" means the slot holds a picture: replace, delete, print and save to file are on, and
    // include is off. Any other code means an empty slot. Cancel and save are off either way.
    const bool cheio = codigo == QLatin1String("1");
    sbt_ImagemIncluir->setEnabled(!cheio);
    sbt_ImagemAlterar->setEnabled(cheio);
    sbt_ImagemExcluir->setEnabled(cheio);
    sbt_ImagemCancelar->setEnabled(false);
    sbt_ImagemGravar->setEnabled(false);
    sbt_ImagemImprimir->setEnabled(cheio);
    sbt_ImagemRecuperar->setEnabled(cheio);
    for (QToolButton *z : {bbt_ZoomMenos, bbt_TamanhoOriginal, bbt_ZoomMais})
        z->setVisible(cheio);
}

void TfrmVinculaImagensLancamento::HabilitaRadioButton()
{
    habilitaSeletores(true);
}

void TfrmVinculaImagensLancamento::habilitaSeletores(bool todos)
{
    const int atual = slotAtual();
    for (int n = 1; n <= 4; ++n)
        seletor(n)->setEnabled(todos || n == atual);
}

void TfrmVinculaImagensLancamento::DefineTamanhoImage(int slot, const QImage &imagem)
{
    const bool retrato = !imagem.isNull() && IL::Retrato(imagem.size());
    QLabel *q = quadro(slot);
    // Besides sizing the thumbnail, this puts the large view back to its default place for that
    // orientation.
    q->resize(LarguraMiniatura, retrato ? AlturaRetrato : AlturaPaisagem);
    posicaoPadrao(retrato);
}

void TfrmVinculaImagensLancamento::RecuperaImagem(int slot)
{
    // Bytes that are empty or do not decode give a null image, a cleared thumbnail and landscape
    // height.
    const QImage imagem = IL::DecodificaArmazenada(m_vinculo.imagem(slot));
    m_miniaturas[slot - 1] = imagem;
    QLabel *q = quadro(slot);
    if (imagem.isNull())
        q->clear();
    else
        q->setPixmap(QPixmap::fromImage(imagem));
    // Thumbnail height is what rb_ImagemClick, cancel and original size later test to tell
    // portrait from landscape.
    q->resize(LarguraMiniatura, !imagem.isNull() && IL::Retrato(imagem.size()) ? AlturaRetrato : AlturaPaisagem);
}

void TfrmVinculaImagensLancamento::posicaoPadrao(bool retrato)
{
    // A portrait picture gets the narrower portrait frame; anything else gets the landscape frame.
    if (retrato)
        qr_Imagem5->setGeometry(EsquerdaRetrato, TopoVisor, LarguraRetrato, AlturaVisor);
    else
        qr_Imagem5->setGeometry(EsquerdaPaisagem, TopoVisor, LarguraPaisagem, AlturaVisor);
}

void TfrmVinculaImagensLancamento::mostraGrande(const QImage &imagem, bool retrato)
{
    // m_grande is what the print handler sends, so it always matches the view.
    m_grande = imagem;
    if (imagem.isNull())
        qr_Imagem5->clear();
    else
        qr_Imagem5->setPixmap(QPixmap::fromImage(imagem));
    // Resetting the geometry undoes any zoom or pan, so the pan buttons are hidden as well.
    posicaoPadrao(retrato);
    miniaturasAtras();
    mostraPanVertical(false);
    mostraPanHorizontal(false);
}

void TfrmVinculaImagensLancamento::limpaSlot(int slot)
{
    // Empties the slot on screen only; the stored data is changed by ExcluiImagem, not here.
    m_miniaturas[slot - 1] = QImage();
    quadro(slot)->clear();
    quadro(slot)->resize(LarguraMiniatura, AlturaPaisagem);
    mostraGrande(QImage(), false);
}

void TfrmVinculaImagensLancamento::rb_ImagemClick(int slot)
{
    NumeroImagem = QString::number(slot);
    for (int n = 1; n <= 4; ++n) {
        QRadioButton *rb = seletor(n);
        QFont f = rb->font();
        // The selected slot's label is 14 px and bold, the others 13 px and plain.
        f.setPixelSize(n == slot ? 14 : 13);
        f.setBold(n == slot);
        rb->setFont(f);
        rb->setChecked(n == slot);
    }
    // The note is loaded read-only; include or alter enables it.
    edt_ObservacaoImagem->setText(m_vinculo.nota(slot));
    edt_ObservacaoImagem->setEnabled(false);
    const QByteArray armazenada = m_vinculo.imagem(slot);
    // The buttons follow whether bytes are stored, not whether they decode.
    if (!armazenada.isEmpty()) {
        const QImage &imagem = m_miniaturas[slot - 1];
        // Orientation is read from the thumbnail height set by RecuperaImagem or
        // DefineTamanhoImage.
        mostraGrande(imagem, quadro(slot)->height() == AlturaRetrato);
        StatusBotoes(QStringLiteral("1"));
        // A stored picture that does not decode can be replaced or deleted,
        // but there is nothing to print or to save.
        if (imagem.isNull()) {
            sbt_ImagemImprimir->setEnabled(false);
            sbt_ImagemRecuperar->setEnabled(false);
            for (QToolButton *z : {bbt_ZoomMenos, bbt_TamanhoOriginal, bbt_ZoomMais})
                z->setVisible(false);
        }
    } else {
        mostraGrande(QImage(), false);
        StatusBotoes(QStringLiteral("0"));
    }
}

// ---------------------------------------------------------------------------
// Add, edit, save, cancel, delete

void TfrmVinculaImagensLancamento::sbt_ImagemIncluirClick()
{
    // The mode stays "A" when called from sbt_ImagemAlterarClick, so one routine serves both
    // include and alter.
    if (ModoImagem.isEmpty())
        ModoImagem = QStringLiteral("I");
    sbt_ImagemCancelar->setEnabled(true);
    if (ModoImagem == QLatin1String("A"))
        sbt_ImagemExcluir->setEnabled(false);
    // The other slots wait until this one is saved or cancelled.
    habilitaSeletores(false);
    // An earlier choice is dropped before a new one is asked for.
    m_arquivoEscolhido.clear();
    m_preparada.reset();

    std::optional<QString> escolhido;
    if (escolhaArquivo()) {
        escolhido = escolhaArquivo()(false);
    } else {
        // A cancelled dialog returns an empty name, which counts as no choice.
        const QString f = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                       QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
        if (!f.isEmpty())
            escolhido = f;
    }
    std::optional<IL::ImagemPreparada> preparada;
    if (escolhido && !escolhido->isEmpty()) {
        QString erro;
        QSize grandeDemais;
        // On failure PreparaArquivo leaves an error text, and for an oversized picture a valid
        // size that is reported with the limit in whole millions of pixels.
        preparada = IL::PreparaArquivo(*escolhido, &erro, &grandeDemais);
        if (!preparada) {
            qWarning("image file %s refused: %s", qPrintable(*escolhido), qPrintable(erro));
            if (grandeDemais.isValid())
                mensagem(txt(ImagemGrandeDemais)
                             .arg(grandeDemais.width())
                             .arg(grandeDemais.height())
                             .arg(IL::LimitePixelsArquivo / 1000000));
            else
                mensagem(txt(ArquivoInvalido));
        }
    }
    // Both a refused file and no choice end here.
    if (!preparada) {
        if (ModoImagem == QLatin1String("I")) {
            // Nothing chosen: no picture of an earlier choice stays shown.
            sbt_ImagemGravar->setEnabled(false);
            // Save is off and the slot is cleared on screen, so a cancelled include stores
            // nothing.
            limpaSlot(slotAtual());
        } else {
            // Editing: the stored picture stays, and only the note may change.
            const int n = slotAtual();
            // The stored picture is decoded again because an earlier choice may have replaced the
            // thumbnail; save stays on from alter, so the note alone can still be saved.
            RecuperaImagem(n);
            mostraGrande(m_miniaturas[n - 1], quadro(n)->height() == AlturaRetrato);
            PassaParaCampo(edt_ObservacaoImagem);
        }
        return;
    }
    // The prepared picture is kept until save, cancel or the next choice; the thumbnail shows it
    // before anything is stored.
    m_arquivoEscolhido = *escolhido;
    m_preparada = std::move(preparada);
    sbt_ImagemGravar->setEnabled(true);
    const int n = slotAtual();
    quadro(n)->setPixmap(QPixmap::fromImage(m_preparada->imagem));
    DefineTamanhoImage(n, m_preparada->imagem);
    m_miniaturas[n - 1] = m_preparada->imagem;
    mostraGrande(m_preparada->imagem, IL::Retrato(m_preparada->imagem.size()));
    edt_ObservacaoImagem->setEnabled(true);
    PassaParaCampo(edt_ObservacaoImagem);
}

void TfrmVinculaImagensLancamento::sbt_ImagemAlterarClick()
{
    // The mode is set before include runs, so include keeps "A". Save comes on at once, so a
    // note-only change can be saved even if no file is chosen.
    ModoImagem = QStringLiteral("A");
    edt_ObservacaoImagem->setEnabled(true);
    sbt_ImagemGravar->setEnabled(true);
    sbt_ImagemExcluir->setEnabled(false);
    sbt_ImagemImprimir->setEnabled(false);
    sbt_ImagemRecuperar->setEnabled(false);
    sbt_ImagemIncluirClick();
}

void TfrmVinculaImagensLancamento::sbt_ImagemGravarClick()
{
    const int n = slotAtual();
    std::optional<QByteArray> bytes;
    // Without a prepared picture no bytes are passed, as when only the note was changed in alter
    // mode.
    if (m_preparada)
        bytes = m_preparada->bytes;
    QString erro;
    if (IL::GravaImagem(m_vinculo, n, bytes, edt_ObservacaoImagem->text(), &erro)) {
        AlterouImagens = QStringLiteral("S");
    } else {
        // A refused write keeps AlterouImagens as it was.
        dmPrincipal->avisaGravacaoRecusada(erro);
    }
    ModoImagem.clear();
    m_arquivoEscolhido.clear();
    m_preparada.reset();
    // The slot shows what is stored, whether the store went through or not.
    RecuperaImagem(n);
    rb_ImagemClick(n);
    HabilitaRadioButton();
}

void TfrmVinculaImagensLancamento::sbt_ImagemCancelarClick()
{
    // A store or delete made before stays made: the caller still has to
    // read its list again on exit.
    const int n = slotAtual();
    ModoImagem.clear();
    m_arquivoEscolhido.clear();
    m_preparada.reset();
    // Decoding the stored bytes again replaces any prepared picture shown in the thumbnail.
    RecuperaImagem(n);
    rb_ImagemClick(n);
    HabilitaRadioButton();
}

void TfrmVinculaImagensLancamento::sbt_ImagemExcluirClick()
{
    const int n = slotAtual();
    const int resposta = CaixaMensagem(TituloMensagem(IdiomaAtual),
                                       txt(ConfirmaExclusao) + NumeroImagem + QStringLiteral(" ?"), TipoPergunta);
    if (resposta != RespostaSim)
        return;
    QString erro;
    if (IL::ExcluiImagem(m_vinculo, n, &erro)) {
        AlterouImagens = QStringLiteral("S");
        // On success the slot is cleared on screen; on failure the stored picture is decoded
        // again.
        limpaSlot(n);
    } else {
        dmPrincipal->avisaGravacaoRecusada(erro);
        RecuperaImagem(n);
    }
    // Reselecting the slot sets the buttons for its new state.
    rb_ImagemClick(n);
    HabilitaRadioButton();
}

// ---------------------------------------------------------------------------
// Print, save to a file, exit

void TfrmVinculaImagensLancamento::sbt_ImagemImprimirClick()
{
    // The wait cursor lasts until the preview returns, because it is released when the handler
    // ends.
    const WaitCursor espera;
    const int n = slotAtual();
    DadosImpressaoImagem dados;
    dados.idioma = IdiomaAtual;
    dados.recibo = m_vinculo.recibo;
    dados.numero = n;
    dados.descricao = m_vinculo.textoDescricao();
    dados.nota = m_vinculo.nota(n);
    // Prints the picture in the view, which for a selected slot is its decoded stored picture.
    dados.imagem = m_grande;
    // Without a data module the footer is empty.
    dados.rodape = dmPrincipal ? dmPrincipal->RODAPERELATORIO() : QString();
    TfrmImprimeImagem impressao(dados);
    MostraRelatorio(impressao.relatorio(), this);
}

void TfrmVinculaImagensLancamento::sbt_ImagemRecuperarClick()
{
    std::optional<QString> escolhido;
    if (escolhaArquivo()) {
        // true asks the injected chooser for a name to save under.
        escolhido = escolhaArquivo()(true);
    } else {
        // The picture is written as a ".jpg" of the chosen name: the dialog
        // asks about that file.
        SaveFileDialog dialogo(this, QString(), QString(), QStringLiteral("(*.jpg)"),
                               [](const QString &nome, const QString &) {
                                   // Maps the typed name to its ".jpg" file name, so that is the
                                   // file the dialog asks about.
                                   return QStringList{IL::NomeArquivoJpg(nome)};
                               });
        dialogo.setObjectName(QStringLiteral("spd_Imagem"));
        const QString f = dialogo.run();
        if (!f.isEmpty())
            escolhido = f;
    }
    if (!escolhido || escolhido->isEmpty())
        return;
    QString erro;
    // Writes the current slot's stored bytes as they are, not the decoded picture.
    if (!IL::SalvaArquivo(*escolhido, m_vinculo.imagem(slotAtual()), &erro))
        mensagem(txt(ErroRecuperacao) + QStringLiteral("\r") + erro);
}

void TfrmVinculaImagensLancamento::sbt_ImagemSairClick()
{
    const int n = slotAtual();
    // Save is on but there is nothing new: no picture was chosen and the note is unchanged. Save
    // goes off so exit does not ask. Example: alter followed at once by exit asks nothing.
    if (sbt_ImagemGravar->isEnabled() && !m_preparada && edt_ObservacaoImagem->text() == m_vinculo.nota(n))
        sbt_ImagemGravar->setEnabled(false);
    if (sbt_ImagemGravar->isEnabled()) {
        // Only a yes saves; any other answer drops the pending change and still exits.
        if (CaixaMensagem(TituloMensagem(IdiomaAtual), txt(HouveMudanca), TipoPergunta) == RespostaSim)
            sbt_ImagemGravarClick();
    }
    // The update also runs when an earlier store or delete succeeded and a later edit was
    // cancelled.
    if (AlterouImagens == QLatin1String("S") && m_atualiza)
        m_atualiza(m_vinculo.valorChave());
    // The dialog always finishes as Accepted; the caller learns of changes only through the
    // callback.
    done(QDialog::Accepted);
}

// ---------------------------------------------------------------------------
// Zoom and pan of the large view

void TfrmVinculaImagensLancamento::BotoesPan::mostraInicio(bool mostra) const
{
    // Shows or hides the pair of buttons that moves the view toward position 0.
    inicio->setVisible(mostra);
    inicioMaximo->setVisible(mostra);
}

void TfrmVinculaImagensLancamento::BotoesPan::mostraFim(bool mostra) const
{
    // Shows or hides the pair of buttons that moves the view toward its far limit.
    fim->setVisible(mostra);
    fimMaximo->setVisible(mostra);
}

void TfrmVinculaImagensLancamento::BotoesPan::mostra(bool mostra) const
{
    mostraInicio(mostra);
    mostraFim(mostra);
}

void TfrmVinculaImagensLancamento::BotoesPan::noInicio() const
{
    mostraInicio(false);
    mostraFim(true);
}

void TfrmVinculaImagensLancamento::BotoesPan::noFim() const
{
    mostraInicio(true);
    mostraFim(false);
}

int TfrmVinculaImagensLancamento::BotoesPan::passoInicio(int posicao) const
{
    // The offset is negative while the picture overflows the top or left; it shrinks by a tenth,
    // truncated toward zero. Example: -300 becomes -270.
    posicao -= posicao / 10;
    mostraFim(true);
    // Near the edge it snaps to 0 and hides the start pair. Example: -20 gives -18, which snaps to
    // 0.
    if (posicao >= -19) {
        posicao = 0;
        mostraInicio(false);
    }
    return posicao;
}

int TfrmVinculaImagensLancamento::BotoesPan::passoFim(int posicao, int janela, int imagem) const
{
    // limite is the most negative offset that keeps the far edge inside the frame. Example: frame
    // 700 and picture 1000 give -300.
    const int limite = janela - imagem;
    // Moves a tenth further out. Example: -100 gives -110; -280 gives -308, which is clamped to
    // -300 and hides the end pair.
    posicao += posicao / 10;
    if (posicao < limite) {
        posicao = limite;
        mostraFim(false);
    } else if (posicao == 0) {
        posicao = -(imagem / 10);
        mostraInicio(true);
    }
    return posicao;
}

TfrmVinculaImagensLancamento::BotoesPan TfrmVinculaImagensLancamento::panVertical() const
{
    // Builds a fresh group of the four vertical button pointers on each call.
    return {bbt_DeslocamentoCima, bbt_DeslocamentoCimaMaximo, bbt_DeslocamentoBaixo, bbt_DeslocamentoBaixoMaximo};
}

TfrmVinculaImagensLancamento::BotoesPan TfrmVinculaImagensLancamento::panHorizontal() const
{
    return {bbt_DeslocamentoEsquerda, bbt_DeslocamentoEsquerdaMaximo, bbt_DeslocamentoDireita,
            bbt_DeslocamentoDireitaMaximo};
}

void TfrmVinculaImagensLancamento::mostraPanVertical(bool mostra)
{
    panVertical().mostra(mostra);
}

void TfrmVinculaImagensLancamento::mostraPanHorizontal(bool mostra)
{
    panHorizontal().mostra(mostra);
}

void TfrmVinculaImagensLancamento::colocaPanVertical()
{
    const QSize janela = tamanhoJanela();
    const int w = qr_Imagem5->width();
    // A view narrower than the frame gets the column about 58 pixels inside the right edge of a
    // view centred in the frame; a wider view gets it 62 pixels from the frame's right edge.
    const int esquerda = w < janela.width() ? janela.width() / 2 + w - w / 2 - 58 : janela.width() - 62;
    int topo = 100;
    for (QToolButton *b : {bbt_DeslocamentoCimaMaximo, bbt_DeslocamentoCima, bbt_DeslocamentoBaixo,
                           bbt_DeslocamentoBaixoMaximo}) {
        b->move(esquerda, topo);
        // The four buttons stack 28 pixels apart from y 100, in the order top-most, up, down,
        // bottom-most.
        topo += 28;
    }
}

void TfrmVinculaImagensLancamento::miniaturasAtras()
{
    // Pictures lie under every control; the thumbnails under the view.
    qr_Imagem5->lower();
    for (int n = 1; n <= 4; ++n)
        quadro(n)->lower();
    // Puts slot 3's thumbnail back at its grid top after a zoom-in may have raised it.
    if (slotAtual() == 3)
        qr_Imagem3->move(qr_Imagem3->x(), TopoMiniatura[2]);
}

void TfrmVinculaImagensLancamento::bbt_ZoomMaisClick()
{
    QRect g = qr_Imagem5->geometry();
    // Each side grows by a tenth, truncated, and the view is recentred on (509, 335). Example:
    // 600x500 becomes 660x550 at (179, 60).
    const int w = g.width() + g.width() / 10;
    const int h = g.height() + g.height() / 10;
    g = QRect(509 - w / 2, 335 - h / 2, w, h);
    qr_Imagem5->setGeometry(g);
    // Vertical pan appears once the top passes above the window.
    if (g.top() < 0) {
        colocaPanVertical();
        mostraPanVertical(true);
        if (g.left() < 0) {
            // The selected thumbnail stays in sight in front of the view.
            const int n = slotAtual();
            // Slot 3's thumbnail is raised to y 45 for portrait or 75 for landscape, and the view
            // is stacked just under the selected thumbnail.
            if (n == 3)
                qr_Imagem3->move(qr_Imagem3->x(), qr_Imagem3->height() == AlturaRetrato ? 45 : 75);
            qr_Imagem5->stackUnder(quadro(n));
        }
    }
    if (g.left() < 0)
        mostraPanHorizontal(true);
}

void TfrmVinculaImagensLancamento::bbt_ZoomMenosClick()
{
    QRect g = qr_Imagem5->geometry();
    // Shrinks by a tenth and recentres on the same point, so any pan offset is lost, as it is on
    // zoom-in.
    const int w = g.width() - g.width() / 10;
    const int h = g.height() - g.height() / 10;
    g = QRect(509 - w / 2, 335 - h / 2, w, h);
    qr_Imagem5->setGeometry(g);
    if (g.top() <= 0) {
        colocaPanVertical();
        mostraPanVertical(true);
        // Once the view is narrower than the frame, the thumbnails go back behind it.
        if (w < tamanhoJanela().width())
            miniaturasAtras();
    } else {
        mostraPanVertical(false);
    }
    if (g.left() >= 0)
        mostraPanHorizontal(false);
}

void TfrmVinculaImagensLancamento::bbt_TamanhoOriginalClick()
{
    // Restores the default frame for the selected thumbnail's orientation; the picture itself is
    // unchanged.
    posicaoPadrao(quadro(slotAtual())->height() == AlturaRetrato);
    miniaturasAtras();
    mostraPanVertical(false);
    mostraPanHorizontal(false);
}

void TfrmVinculaImagensLancamento::bbt_DeslocamentoCimaClick()
{
    // Each click moves the view a tenth of its offset toward the top; see passoInicio.
    qr_Imagem5->move(qr_Imagem5->x(), panVertical().passoInicio(qr_Imagem5->y()));
}

void TfrmVinculaImagensLancamento::bbt_DeslocamentoCimaMaximoClick()
{
    // Top edge of the view at the top of the window; only the end pair stays visible.
    qr_Imagem5->move(qr_Imagem5->x(), 0);
    panVertical().noInicio();
}

void TfrmVinculaImagensLancamento::bbt_DeslocamentoBaixoClick()
{
    // Moves toward the bottom limit, computed from the frame height; see passoFim.
    qr_Imagem5->move(qr_Imagem5->x(), panVertical().passoFim(qr_Imagem5->y(), tamanhoJanela().height(),
                                                             qr_Imagem5->height()));
}

void TfrmVinculaImagensLancamento::bbt_DeslocamentoBaixoMaximoClick()
{
    // Aligns the view's bottom with the frame height.
    qr_Imagem5->move(qr_Imagem5->x(), tamanhoJanela().height() - qr_Imagem5->height());
    panVertical().noFim();
}

void TfrmVinculaImagensLancamento::bbt_DeslocamentoEsquerdaClick()
{
    // Same tenth step as vertical, toward the left edge.
    qr_Imagem5->move(panHorizontal().passoInicio(qr_Imagem5->x()), qr_Imagem5->y());
}

void TfrmVinculaImagensLancamento::bbt_DeslocamentoEsquerdaMaximoClick()
{
    // Left edge of the view at the left of the window.
    qr_Imagem5->move(0, qr_Imagem5->y());
    panHorizontal().noInicio();
}

void TfrmVinculaImagensLancamento::bbt_DeslocamentoDireitaClick()
{
    // Moves toward the right limit, computed from the frame width.
    qr_Imagem5->move(panHorizontal().passoFim(qr_Imagem5->x(), tamanhoJanela().width(), qr_Imagem5->width()),
                     qr_Imagem5->y());
}

void TfrmVinculaImagensLancamento::bbt_DeslocamentoDireitaMaximoClick()
{
    // Aligns the view's right side with the frame width.
    qr_Imagem5->move(tamanhoJanela().width() - qr_Imagem5->width(), qr_Imagem5->y());
    panHorizontal().noFim();
}

void TfrmVinculaImagensLancamento::closeEvent(QCloseEvent *event)
{
    // Closing goes through SaiPeloBotao with the exit button; only when it returns false does the
    // default close run.
    if (!SaiPeloBotao(event, sbt_ImagemSair))
        QDialog::closeEvent(event);
}
