/*
 * Shows a fixed-size search dialog that lists code and name from a caller's dataset, refiltered as
 * the user types a name prefix, and writes the chosen code into the caller's field. ExibePesquisa
 * creates it, prepara binds the dataset, model and SQL, and the first show sets the texts for the
 * register kind and the current language. The table's current row and the dataset's record are
 * kept in step both ways, and escolhe reads CODIGO from that record. A register window opened from
 * the add button is a child of the dialog and is reparented to the caller when the dialog closes
 * or is destroyed.
 */
#include "core/frmpesquisa.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/direitos.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/frmcadastro.h"
#include "core/globals.h"
#include "core/janelaprincipal.h"
#include "core/pesquisatexts.h"
#include "core/tiposmensagem.h"
#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace {

// Falls back to t.p when the current language has no text, that is when em returns a null string.
QString texto(const TextoIdiomas &t)
{
    const QString s = t.em(IdiomaAtual);
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

} // namespace

TfrmPesquisa::TfrmPesquisa(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPesquisa"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Fixed 8-point font and absolute geometry; every position below assumes the 482 by 372 size.
    QFont fonte(FamiliaJanelas());
    fonte.setPointSize(8);
    setFont(fonte);
    setFixedSize(482, 372);

    gbo_ContaNomePesquisa = new QGroupBox(this);
    gbo_ContaNomePesquisa->setObjectName(QStringLiteral("gbo_ContaNomePesquisa"));
    gbo_ContaNomePesquisa->setGeometry(4, 4, 410, 48);
    lbl_Pesquisa = new QLabel(gbo_ContaNomePesquisa);
    lbl_Pesquisa->setObjectName(QStringLiteral("lbl_Pesquisa"));
    lbl_Pesquisa->setGeometry(8, 20, 72, 18);
    edt_PesquisaNome = new QLineEdit(gbo_ContaNomePesquisa);
    edt_PesquisaNome->setObjectName(QStringLiteral("edt_PesquisaNome"));
    edt_PesquisaNome->setGeometry(60, 18, 345, 22);
    edt_PesquisaNome->setMaxLength(50);
    edt_PesquisaNome->installEventFilter(this);

    sbt_PesquisaNomeSair = new QToolButton(this);
    sbt_PesquisaNomeSair->setObjectName(QStringLiteral("sbt_PesquisaNomeSair"));
    sbt_PesquisaNomeSair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    sbt_PesquisaNomeSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    sbt_PesquisaNomeSair->setGeometry(420, 10, 58, 42);
    // The buttons take no focus, so focus moves only between the name field and the table.
    sbt_PesquisaNomeSair->setFocusPolicy(Qt::NoFocus);

    dbg_Pesquisa = new QTableView(this);
    dbg_Pesquisa->setObjectName(QStringLiteral("dbg_Pesquisa"));
    dbg_Pesquisa->setGeometry(4, 58, 474, 258);
    dbg_Pesquisa->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbg_Pesquisa->setSelectionMode(QAbstractItemView::SingleSelection);
    dbg_Pesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbg_Pesquisa->verticalHeader()->setDefaultSectionSize(18);
    dbg_Pesquisa->verticalHeader()->hide();
    dbg_Pesquisa->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dbg_Pesquisa->installEventFilter(this);

    sbt_ContaCategoriaInclui = new QToolButton(this);
    sbt_ContaCategoriaInclui->setObjectName(QStringLiteral("sbt_ContaCategoriaInclui"));
    sbt_ContaCategoriaInclui->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    sbt_ContaCategoriaInclui->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    // Centred horizontally at (482 − 167) / 2 = 157 and 8 pixels above the bottom, at 372 − 41 − 8
    // = 323. FormShow recentres it for the width of its text.
    sbt_ContaCategoriaInclui->setGeometry((482 - 167) / 2, 372 - 41 - 8, 167, 41);
    sbt_ContaCategoriaInclui->setFocusPolicy(Qt::NoFocus);

    connect(edt_PesquisaNome, &QLineEdit::textChanged, this, &TfrmPesquisa::edt_PesquisaNomeChange);
    // Typing is upper-cased in place. The cursor is saved because setText moves it to the end.
    // setText emits textChanged, so the search runs on the upper-case text, but not textEdited, so
    // this handler does not call itself again.
    connect(edt_PesquisaNome, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString m = t.toUpper();
        if (m != t) {
            const int cursor = edt_PesquisaNome->cursorPosition();
            edt_PesquisaNome->setText(m);
            edt_PesquisaNome->setCursorPosition(cursor);
        }
    });
    connect(dbg_Pesquisa, &QTableView::doubleClicked, this, &TfrmPesquisa::dbg_PesquisaDblClick);
    connect(sbt_ContaCategoriaInclui, &QToolButton::clicked, this, &TfrmPesquisa::sbt_ContaCategoriaIncluiClick);
    connect(sbt_PesquisaNomeSair, &QToolButton::clicked, this, &TfrmPesquisa::sbt_PesquisaNomeSairClick);
}

TfrmPesquisa::~TfrmPesquisa()
{
    // Also done on destruction, because ending exec through accept or reject sends no closeEvent.
    entregaCadastros();
}

void TfrmPesquisa::prepara(QWidget *chamador, QLineEdit *destino, ClientDataSet *consulta, const QString &titulo,
                           const QString &tipo, DataSetModel *fonte)
{
    m_chamador = chamador;
    m_destino = destino;
    m_consulta = consulta;
    // A model given by the caller is used as it is; otherwise one is made over the dataset and
    // owned by the dialog.
    m_fonte = fonte ? fonte : new DataSetModel(consulta, this);
    dbg_Pesquisa->setModel(m_fonte);
    setWindowTitle(TituloTela(titulo));
    // The register kind comes from OrigemPesquisa when it names one. Otherwise tipo "1" to "3"
    // picks kinds 0 to 2, and anything else, including text that is not a number (toInt gives 0),
    // falls back to Conta.
    if (!CadastroDaOrigem(OrigemPesquisa, &m_registro)) {
        const int k = tipo.toInt();
        m_registro = k >= 1 && k <= 3 ? TipoCadastro(k - 1) : TipoCadastro::Conta;
    }
    m_consulta->close();
    m_consulta->setCommandText(SqlPesquisa(tipo));
    this->consulta();
    // Only CODIGO and NOME are shown, in that order; FormShow gives these two their titles.
    m_fonte->setColumns({QStringLiteral("CODIGO"), QStringLiteral("NOME")});
    // After each reopen, if there are rows but no current cell, the cursor goes to the dataset's
    // record, or to row 0 when recNo is negative.
    connect(m_consulta, &ClientDataSet::dataReset, this, [this] {
        if (m_fonte->rowCount() > 0 && !dbg_Pesquisa->currentIndex().isValid())
            dbg_Pesquisa->setCurrentIndex(m_fonte->index(qMax(0, m_consulta->recNo()), 0));
    });
    // Moving in the table moves the dataset's record, which escolhe reads.
    connect(dbg_Pesquisa->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                if (atual.isValid())
                    m_consulta->setRecNo(atual.row());
            });
    // The first open ran before the dataReset connection was made, so the first row is selected
    // here.
    if (m_fonte->rowCount() > 0)
        dbg_Pesquisa->setCurrentIndex(m_fonte->index(0, 0));
}

void TfrmPesquisa::consulta()
{
    if (!m_consulta)
        return;
    m_consulta->close();
    // What the user typed is a bound parameter, never part of the statement.
    m_consulta->setParam(QStringLiteral("N"), edt_PesquisaNome->text() + QLatin1Char('%'));
    // On failure the localized text is followed by the dataset's last error.
    if (!m_consulta->open())
        CaixaMensagem(TituloMensagem(IdiomaAtual),
                      TextoNoIdioma(PesquisaTexts::pesquisaRecusada, IdiomaAtual) + m_consulta->lastError(), 64);
}

void TfrmPesquisa::edt_PesquisaNomeChange()
{
    this->consulta();
}

void TfrmPesquisa::escolhe()
{
    if (m_destino) {
        // Takes the row of the table's current cell, or the dataset's record when the table has
        // none.
        const int linha = dbg_Pesquisa->currentIndex().isValid() ? dbg_Pesquisa->currentIndex().row()
                                                                 : m_consulta->recNo();
        // With no open, non-empty result or no valid row, the destination is cleared instead of
        // keeping an old code.
        if (m_consulta && m_consulta->isActive() && !m_consulta->isEmpty() && linha >= 0) {
            m_consulta->setRecNo(linha);
            m_destino->setText(QString::number(m_consulta->asInteger(QStringLiteral("CODIGO"))));
        } else {
            m_destino->setText(QString());
        }
    }
    if (m_chamador)
        m_chamador->setEnabled(true);
    // Accepts even when nothing was chosen; the destination then holds an empty text.
    accept();
}

void TfrmPesquisa::dbg_PesquisaDblClick()
{
    escolhe();
}

void TfrmPesquisa::sbt_ContaCategoriaIncluiClick()
{
    TipoCadastro tipo;
    // The kind is read from OrigemPesquisa again at click time, falling back to the one fixed by
    // prepara. Without the right to its menu item, nothing opens.
    if (!CadastroDaOrigem(OrigemPesquisa, &tipo))
        tipo = m_registro;
    if (!TemDireito(QLatin1String(Diferencas(tipo).itemMenu)))
        return;
    // A child of the dialog, so that the dialog's modality leaves it usable;
    // handed to the calling window when the dialog closes.
    AbreCadastro(tipo, this, false);
}

void TfrmPesquisa::sbt_PesquisaNomeSairClick()
{
    reject();
}

void TfrmPesquisa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TfrmPesquisa::FormShow()
{
    const PesquisaTexts::TextosRegistro &r = PesquisaTexts::Registros[int(m_registro)];
    // A negative language index becomes 0, so the widths come from the first entry of
    // larguraBotao.
    const int i = qMax(0, IndiceIdioma(IdiomaAtual));
    sbt_ContaCategoriaInclui->setText(texto(r.botaoCadastro));
    sbt_ContaCategoriaInclui->setToolTip(texto(r.botaoCadastro));
    const int largura = r.larguraBotao[i];
    // Recentred for the language's width. For example, a width of 200 in the 482-wide dialog puts
    // the button at x 141.
    sbt_ContaCategoriaInclui->setGeometry((width() - largura) / 2, sbt_ContaCategoriaInclui->y(), largura,
                                          sbt_ContaCategoriaInclui->height());
    sbt_ContaCategoriaInclui->setEnabled(TemDireito(QLatin1String(Diferencas(m_registro).itemMenu)));
    if (m_fonte) {
        m_fonte->setTitle(0, texto(r.tituloCodigo));
        m_fonte->setTitle(1, texto(r.tituloNome));
    }
    // The code column as wide as its title needs.
    dbg_Pesquisa->setColumnWidth(0, qMax(60, dbg_Pesquisa->horizontalHeader()->fontMetrics().horizontalAdvance(
                                                 texto(r.tituloCodigo)) + 14));
    dbg_Pesquisa->setColumnWidth(1, 387);

    gbo_ContaNomePesquisa->setTitle(texto(PesquisaTexts::caixaPesquisa));
    lbl_Pesquisa->setText(texto(PesquisaTexts::rotuloPesquisa));
    sbt_PesquisaNomeSair->setText(texto(PesquisaTexts::botaoSair));
    sbt_PesquisaNomeSair->setToolTip(PesquisaTexts::botaoSairDica.em(IdiomaAtual));
    // For any language but P, the field starts at 82 and narrows to 323, which keeps its right
    // edge at 405 (60 + 345 = 82 + 323).
    if (IdiomaAtual != QLatin1String("P"))
        edt_PesquisaNome->setGeometry(82, edt_PesquisaNome->y(), 323, edt_PesquisaNome->height());
    // The label ends 2 pixels before the field: 82 − 2 − 8 = 72 wide, or 60 − 2 − 8 = 50 for P.
    lbl_Pesquisa->resize(edt_PesquisaNome->x() - 2 - lbl_Pesquisa->x(), lbl_Pesquisa->height());
    PassaParaCampo(edt_PesquisaNome);
}

void TfrmPesquisa::entregaCadastros()
{
    // A register opened from here outlives the dialog: it goes over to the
    // calling window (or stands alone) and stays open.
    for (TipoCadastro tipo : {TipoCadastro::Conta, TipoCadastro::Categoria, TipoCadastro::SubCategoria}) {
        TfrmCadastro *cadastro = CadastroAberto(tipo);
        // Only registers parented to this dialog are handed over; ones opened elsewhere are left
        // alone.
        if (!cadastro || cadastro->parentWidget() != this)
            continue;
        // Position and visibility are saved because setParent hides the widget and can move it.
        // Both are restored, and a null m_chamador makes the register a top-level window with its
        // flags kept.
        const QPoint lugar = cadastro->pos();
        const bool visivel = cadastro->isVisible();
        cadastro->setParent(m_chamador, cadastro->windowFlags());
        cadastro->move(lugar);
        if (visivel)
            cadastro->show();
    }
}

void TfrmPesquisa::closeEvent(QCloseEvent *event)
{
    // The destructor calls this again, but by then no register is parented here, so the second
    // call does nothing.
    entregaCadastros();
    QDialog::closeEvent(event);
}

bool TfrmPesquisa::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == edt_PesquisaNome && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        if (evento->type() == QEvent::FocusIn)
            MudaCorEdit(edt_PesquisaNome);
        else
            VoltaCorEdit(edt_PesquisaNome);
    }
    // Beyond the focus colours, only key presses are looked at.
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    auto *tecla = static_cast<QKeyEvent *>(evento);
    // Esc in the name field closes through reject and is consumed.
    if (objeto == edt_PesquisaNome && tecla->key() == Qt::Key_Escape) {
        sbt_PesquisaNomeSairClick();
        return true;
    }
    if (objeto == dbg_Pesquisa) {
        const int k = tecla->key();
        // Tab and Backtab are not taken by the filter, so the table gets them as usual.
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab)
            return false;
        // Any character key chooses; arrows and pages only move.
        if (!tecla->text().isEmpty()) {
            // For example, Enter (text "\r") or a letter picks the current row.
            escolhe();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void ExibePesquisa(QWidget *chamador, QLineEdit *destino, ClientDataSet *consulta, const QString &titulo,
                   const QString &tipo, DataSetModel *fonte)
{
    // Parented to the caller, run modally and deleted right after exec, so the destructor hands
    // any open register to the caller.
    auto *dialogo = new TfrmPesquisa(chamador);
    dialogo->prepara(chamador, destino, consulta, titulo, tipo, fonte);
    // Centred on the main window when there is one, else on the caller; with neither, Qt's default
    // placement is kept.
    if (QWidget *centro = JanelaPrincipal() ? JanelaPrincipal() : chamador) {
        const QRect r = centro->frameGeometry();
        dialogo->move(r.center() - QPoint(dialogo->width() / 2, dialogo->height() / 2));
    }
    dialogo->exec();
    delete dialogo;
}
