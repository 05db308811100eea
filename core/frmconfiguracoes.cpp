/*
 * Builds and runs the settings dialog: the header name and logo, the user's e-mail, the backup
 * folder, the language choice and a block of default filter flags. The constructor builds the
 * widgets and then connects the rules. On the first show, FormShow fills the combo boxes and loads
 * the stored Parametros into the controls; VerificaUltimaConfiguracaoSalva can reload them at any
 * time. The filter flags are a 25-character string of S and N letters. m_posicoes maps each
 * position to its button, and the two combo boxes supply the letters at Filtros::MovimentoDebCre
 * and Filtros::BaixadoSimNao. Leaving first offers to store changed settings, then offers to store
 * a changed language and end the program. Keys typed in the read-only backup box are fed to
 * maintenance codes that toggle stored options.
 */
#include "core/frmconfiguracoes.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/configuracoestexts.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/janelaprincipal.h"
#include "core/parametros.h"
#include "core/tamanhojanela.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The open settings dialog. The constructor sets it, and the destructor clears it only while it
// still points at that instance, so destroying an older dialog never clears the pointer to a newer
// one.
TfrmConfiguracoes *frmConfiguracoes = nullptr;

namespace {

// Function-local statics hold the hooks that can replace the Qt file and folder dialogs. They
// start empty, and while empty the Qt dialogs are used.
TfrmConfiguracoes::EscolhaArquivo &escolhaArquivo()
{
    static TfrmConfiguracoes::EscolhaArquivo f;
    return f;
}

TfrmConfiguracoes::EscolhaPasta &escolhaPasta()
{
    static TfrmConfiguracoes::EscolhaPasta f;
    return f;
}

// Run after a new language is stored on leaving. While empty, the application exits through a
// queued QCoreApplication::exit(0) instead.
std::function<void()> &encerramento()
{
    static std::function<void()> f;
    return f;
}

// Language codes in the order of the flag buttons and labels: the button at index i passes
// Idiomas[i] to IdiomaClick.
const char *const Idiomas[5] = {"P", "I", "E", "F", "T"};

// A small flag for each language button, drawn rather than shipped.
QPixmap bandeira(int idioma)
{
    // 36 by 24 pixels, the icon size set on each button. Index 4 and any other value take the
    // default branch.
    QPixmap p(36, 24);
    QPainter g(&p);
    g.setPen(Qt::NoPen);
    switch (idioma) {
    case 0:
        g.fillRect(p.rect(), QColor(0, 156, 59));
        g.setBrush(QColor(255, 223, 0));
        g.drawPolygon(QPolygon({QPoint(18, 3), QPoint(33, 12), QPoint(18, 21), QPoint(3, 12)}));
        g.setBrush(QColor(0, 39, 118));
        g.drawEllipse(QPoint(18, 12), 5, 5);
        break;
    case 1:
        g.fillRect(p.rect(), QColor(1, 33, 105));
        g.fillRect(QRect(0, 9, 36, 6), Qt::white);
        g.fillRect(QRect(15, 0, 6, 24), Qt::white);
        g.fillRect(QRect(0, 10, 36, 4), QColor(200, 16, 46));
        g.fillRect(QRect(16, 0, 4, 24), QColor(200, 16, 46));
        break;
    case 2:
        g.fillRect(p.rect(), QColor(170, 21, 27));
        g.fillRect(QRect(0, 6, 36, 12), QColor(241, 191, 0));
        break;
    case 3:
        g.fillRect(QRect(0, 0, 12, 24), QColor(0, 35, 149));
        g.fillRect(QRect(12, 0, 12, 24), Qt::white);
        g.fillRect(QRect(24, 0, 12, 24), QColor(237, 41, 57));
        break;
    default:
        g.fillRect(QRect(0, 0, 12, 24), QColor(0, 146, 70));
        g.fillRect(QRect(12, 0, 12, 24), Qt::white);
        g.fillRect(QRect(24, 0, 12, 24), QColor(206, 43, 55));
        break;
    }
    // Gray outline. The rectangle is shrunk by one pixel on the right and bottom so the outline's
    // edges fall inside the pixmap.
    g.setPen(Qt::gray);
    g.setBrush(Qt::NoBrush);
    g.drawRect(p.rect().adjusted(0, 0, -1, -1));
    return p;
}

// Changes only the bold flag of a copy of the widget's font and sets the copy back, so the rest of
// the font is kept. It marks the chosen language's label and the checked radio of the date and
// value pairs.
void negrito(QWidget *w, bool sim)
{
    QFont f = w->font();
    f.setBold(sim);
    w->setFont(f);
}

} // namespace

// m_codigos starts from the installation data read from the program folder. FormShow reads it
// again on the first show.
TfrmConfiguracoes::TfrmConfiguracoes(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_codigos(Instalacao::le(PastaPrograma).codigoManutencao)
{
    // Registered as the open dialog before any widget exists.
    frmConfiguracoes = this;
    setObjectName(QStringLiteral("frmConfiguracoes"));
    // The widgets must exist before ligaRegras connects to them. ligaRegras also bolds the radios
    // that criaComponentes has just checked.
    criaComponentes();
    ligaRegras();
}

TfrmConfiguracoes::~TfrmConfiguracoes()
{
    if (frmConfiguracoes == this)
        frmConfiguracoes = nullptr;
}

// Each setter replaces a stored hook. An empty function brings back the default behaviour: the Qt
// dialog, or the queued exit.
void TfrmConfiguracoes::DefineEscolhaArquivo(EscolhaArquivo escolha) { escolhaArquivo() = std::move(escolha); }
void TfrmConfiguracoes::DefineEscolhaPasta(EscolhaPasta escolha) { escolhaPasta() = std::move(escolha); }
void TfrmConfiguracoes::DefineEncerramento(std::function<void()> encerra) { encerramento() = std::move(encerra); }

// ---------------------------------------------------------------------------

void TfrmConfiguracoes::criaComponentes()
{
    // autoDefault is off on every push button, so pressing Enter in an edit box does not press a
    // button.
    const auto botao = [this](const char *nome) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    const auto rotulo = [this](const char *nome) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    const auto radio = [this](const char *nome) {
        auto *r = new QRadioButton(this);
        r->setObjectName(QLatin1String(nome));
        return r;
    };
    const auto caixa = [this](const char *nome) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    const auto grupo = [this](const char *nome) {
        auto *g = new QGroupBox(this);
        g->setObjectName(QLatin1String(nome));
        return g;
    };

    // Top bar.
    sbt_ConfiguracaoGravar = botao("sbt_ConfiguracaoGravar");
    sbt_VerificaUltimaConfiguracaoSalva = botao("sbt_VerificaUltimaConfiguracaoSalva");
    sbt_ConfiguracaoSair = botao("sbt_ConfiguracaoSair");
    sbt_ConfiguracaoGravar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    sbt_VerificaUltimaConfiguracaoSalva->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    sbt_ConfiguracaoSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto *barra = new QHBoxLayout;
    barra->addWidget(sbt_ConfiguracaoGravar);
    barra->addWidget(sbt_VerificaUltimaConfiguracaoSalva);
    barra->addStretch();
    barra->addWidget(sbt_ConfiguracaoSair);

    // Header text and logo.
    GroupBox6 = grupo("GroupBox6");
    lbl_NomeGestorEmpresa = rotulo("lbl_NomeGestorEmpresa");
    edt_Nome = new QLineEdit(this);
    edt_Nome->setObjectName(QStringLiteral("edt_Nome"));
    edt_Nome->setMaxLength(50);
    lbl_LogoTipoOuLogoMarca = rotulo("lbl_LogoTipoOuLogoMarca");
    lbl_AlturaLargura = rotulo("lbl_AlturaLargura");
    lbl_TiposImagem = rotulo("lbl_TiposImagem");
    btn_IncluirLogoMarca = botao("btn_IncluirLogoMarca");
    btn_VoltaUltimaImagemSalva = botao("btn_VoltaUltimaImagemSalva");
    // Enabled only after a new image or the default image has been chosen, and disabled again when
    // the stored image is brought back.
    btn_VoltaUltimaImagemSalva->setEnabled(false);
    btn_VoltaImagemPadrao = botao("btn_VoltaImagemPadrao");
    img_LogoMarca = rotulo("img_LogoMarca");
    // The logo box has a fixed size, and scaled contents stretch any loaded picture to fill it.
    img_LogoMarca->setFixedSize(100, 86);
    img_LogoMarca->setScaledContents(true);
    img_LogoMarca->setFrameShape(QFrame::Box);
    {
        auto *g = new QGridLayout(GroupBox6);
        g->addWidget(lbl_NomeGestorEmpresa, 0, 0, 1, 3);
        g->addWidget(edt_Nome, 1, 0, 1, 3);
        auto *textos = new QVBoxLayout;
        textos->addWidget(lbl_LogoTipoOuLogoMarca);
        textos->addWidget(lbl_AlturaLargura);
        textos->addWidget(lbl_TiposImagem);
        textos->addStretch();
        g->addLayout(textos, 2, 0);
        g->addWidget(img_LogoMarca, 2, 1, Qt::AlignCenter);
        auto *botoes = new QVBoxLayout;
        botoes->addWidget(btn_IncluirLogoMarca);
        botoes->addWidget(btn_VoltaUltimaImagemSalva);
        botoes->addWidget(btn_VoltaImagemPadrao);
        botoes->addStretch();
        g->addLayout(botoes, 2, 2);
        g->setColumnStretch(0, 1);
    }

    // The user's e-mail.
    gb_EmailUsuario = grupo("gb_EmailUsuario");
    lbl_EmailUsuario1 = rotulo("lbl_EmailUsuario1");
    lbl_EmailUsuario4 = rotulo("lbl_EmailUsuario4");
    Label6 = rotulo("Label6");
    edt_EmailUsuario = new QLineEdit(this);
    edt_EmailUsuario->setObjectName(QStringLiteral("edt_EmailUsuario"));
    edt_EmailUsuario->setMaxLength(50);
    {
        auto *g = new QGridLayout(gb_EmailUsuario);
        auto *linha = new QHBoxLayout;
        linha->addWidget(lbl_EmailUsuario1);
        linha->addWidget(lbl_EmailUsuario4);
        linha->addStretch();
        g->addLayout(linha, 0, 0, 1, 2);
        g->addWidget(Label6, 1, 0);
        g->addWidget(edt_EmailUsuario, 1, 1);
        g->setColumnStretch(1, 1);
    }

    // Backup folder.
    gb_LocalBackup = grupo("gb_LocalBackup");
    // The backup box is read-only and has no context menu, so nothing can be pasted into it and
    // the folder changes only through the folder button. The event filter sends its key presses to
    // the maintenance codes.
    edt_LocalBackup = new QLineEdit(this);
    edt_LocalBackup->setObjectName(QStringLiteral("edt_LocalBackup"));
    edt_LocalBackup->setReadOnly(true);
    edt_LocalBackup->setContextMenuPolicy(Qt::NoContextMenu);
    edt_LocalBackup->installEventFilter(this);
    sbt_ProcuraLocalBackup = new QToolButton(this);
    sbt_ProcuraLocalBackup->setObjectName(QStringLiteral("sbt_ProcuraLocalBackup"));
    sbt_ProcuraLocalBackup->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    {
        auto *l = new QHBoxLayout(gb_LocalBackup);
        l->addWidget(edt_LocalBackup, 1);
        l->addWidget(sbt_ProcuraLocalBackup);
    }

    // Languages.
    gb_Idioma = grupo("gb_Idioma");
    const char *nomesBotao[5] = {"sbt_IdiomaPortugues", "sbt_IdiomaIngles", "sbt_IdiomaEspanhol",
                                 "sbt_IdiomaFrances", "sbt_IdiomaItaliano"};
    const char *nomesRotulo[5] = {"lbl_IdiomaPortugues", "lbl_IdiomaIngles", "lbl_IdiomaEspanhol",
                                  "lbl_IdiomaFrances", "lbl_IdiomaItaliano"};
    // The buttons are collected here and afterwards assigned to the named members in index order,
    // the same order as Idiomas.
    QToolButton *bandeiras[5];
    {
        auto *g = new QGridLayout(gb_Idioma);
        for (int i = 0; i < 5; ++i) {
            auto *b = new QToolButton(this);
            b->setObjectName(QLatin1String(nomesBotao[i]));
            b->setIcon(bandeira(i));
            b->setIconSize(QSize(36, 24));
            b->setAutoRaise(true);
            bandeiras[i] = b;
            m_rotulosIdioma[i] = rotulo(nomesRotulo[i]);
            m_rotulosIdioma[i]->setAlignment(Qt::AlignCenter);
            // All labels start bold. mostraIdiomas later keeps bold only on the chosen language.
            negrito(m_rotulosIdioma[i], true);
            // "PORTUGUÊS", "ESPAÑOL": the chosen language in bold capitals.
            ReservaAcentos(m_rotulosIdioma[i]);
            g->addWidget(b, 0, i, Qt::AlignCenter);
            g->addWidget(m_rotulosIdioma[i], 1, i, Qt::AlignCenter);
            // Each button's lambda captures its own code by value.
            const QString codigo = QLatin1String(Idiomas[i]);
            connect(b, &QToolButton::clicked, this, [this, codigo] { IdiomaClick(codigo); });
        }
    }
    sbt_IdiomaPortugues = bandeiras[0];
    sbt_IdiomaIngles = bandeiras[1];
    sbt_IdiomaEspanhol = bandeiras[2];
    sbt_IdiomaFrances = bandeiras[3];
    sbt_IdiomaItaliano = bandeiras[4];
    lbl_IdiomaPortugues = m_rotulosIdioma[0];
    lbl_IdiomaIngles = m_rotulosIdioma[1];
    lbl_IdiomaEspanhol = m_rotulosIdioma[2];
    lbl_IdiomaFrances = m_rotulosIdioma[3];
    lbl_IdiomaItaliano = m_rotulosIdioma[4];

    // The default filter flags.
    gb_ConfiguracoesMovimentoPeriodoConsulta = grupo("gb_ConfiguracoesMovimentoPeriodoConsulta");
    Label1 = rotulo("Label1");
    Label2 = rotulo("Label2");
    Label5 = rotulo("Label5");
    rb_DataMovimento = radio("rb_DataMovimento");
    rb_DataEfetivacao = radio("rb_DataEfetivacao");
    rb_ValorPrevisto = radio("rb_ValorPrevisto");
    rb_ValorRealizado = radio("rb_ValorRealizado");
    lbl_Apos1 = rotulo("lbl_Apos1");
    lbl_Apos2 = rotulo("lbl_Apos2");
    lbl_Apos3 = rotulo("lbl_Apos3");
    lbl_Apos4 = rotulo("lbl_Apos4");
    lbl_Apos5 = rotulo("lbl_Apos5");
    rb_VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado
        = radio("rb_VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado");
    rb_ManterConfiguracaoMovimentoEfetivacaoPrevistoRealizado
        = radio("rb_ManterConfiguracaoMovimentoEfetivacaoPrevistoRealizado");
    rb_VoltarConfiguracaoConsiderarFiltros = radio("rb_VoltarConfiguracaoConsiderarFiltros");
    rb_ManterConfiguracaoConsiderarFiltros = radio("rb_ManterConfiguracaoConsiderarFiltros");
    rb_VoltarConfiguracaoComSaldoAnterior = radio("rb_VoltarConfiguracaoComSaldoAnterior");
    rb_ManterConfiguracaoComSaldoAnterior = radio("rb_ManterConfiguracaoComSaldoAnterior");
    rb_VoltarConfiguracaoDebCred = radio("rb_VoltarConfiguracaoDebCred");
    rb_ManterConfiguracaoDebCred = radio("rb_ManterConfiguracaoDebCred");
    rb_VoltarConfiguracaoBaixar = radio("rb_VoltarConfiguracaoBaixar");
    rb_ManterConfiguracaoBaixar = radio("rb_ManterConfiguracaoBaixar");
    gb_ConsiderarFiltro = grupo("gb_ConsiderarFiltro");
    chb_PeriodoAnterior = caixa("chb_PeriodoAnterior");
    chb_PeriodoAtual = caixa("chb_PeriodoAtual");
    chb_ComSaldoAnterior = caixa("chb_ComSaldoAnterior");
    chb_Baixados = caixa("chb_Baixados");
    chb_NaoBaixados = caixa("chb_NaoBaixados");
    chb_Credito = caixa("chb_Credito");
    chb_Debito = caixa("chb_Debito");
    chb_ConsiderarNaoBaixadosNoSaldoAnterior = caixa("chb_ConsiderarNaoBaixadosNoSaldoAnterior");
    chb_ConsiderarNaoBaixadosNoSaldoAtual = caixa("chb_ConsiderarNaoBaixadosNoSaldoAtual");
    lbl_DefineDebitoCredito = rotulo("lbl_DefineDebitoCredito");
    lbl_MovimentoDebitoCredito = rotulo("lbl_MovimentoDebitoCredito");
    cbo_MovimentoDebCre = new QComboBox(this);
    cbo_MovimentoDebCre->setObjectName(QStringLiteral("cbo_MovimentoDebCre"));
    // The combos are editable but never add what is typed as a new item; the loading later selects
    // by setCurrentText.
    cbo_MovimentoDebCre->setEditable(true);
    cbo_MovimentoDebCre->setInsertPolicy(QComboBox::NoInsert);
    lbl_DefineBaixaSimNao = rotulo("lbl_DefineBaixaSimNao");
    lbl_BaixadoSimNao = rotulo("lbl_BaixadoSimNao");
    cbo_BaixadoSimNao = new QComboBox(this);
    cbo_BaixadoSimNao->setObjectName(QStringLiteral("cbo_BaixadoSimNao"));
    cbo_BaixadoSimNao->setEditable(true);
    cbo_BaixadoSimNao->setInsertPolicy(QComboBox::NoInsert);
    for (QComboBox *c : {cbo_MovimentoDebCre, cbo_BaixadoSimNao}) {
        c->setMinimumWidth(110);
        // Upper case as typed.
        connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString &t) {
            // setText does not emit textEdited, so this never recurses. Text is rewritten only
            // when it holds lower-case letters, and the cursor is put back where it was; for
            // example, typing "c" becomes "C" with the cursor still after it.
            if (t != t.toUpper()) {
                const int pos = c->lineEdit()->cursorPosition();
                c->lineEdit()->setText(t.toUpper());
                c->lineEdit()->setCursorPosition(pos);
            }
        });
    }

    // Each radio pair in a group of its own.
    const QList<QPair<QRadioButton *, QRadioButton *>> pares = {
        {rb_DataMovimento, rb_DataEfetivacao},
        {rb_ValorPrevisto, rb_ValorRealizado},
        {rb_VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado,
         rb_ManterConfiguracaoMovimentoEfetivacaoPrevistoRealizado},
        {rb_VoltarConfiguracaoConsiderarFiltros, rb_ManterConfiguracaoConsiderarFiltros},
        {rb_VoltarConfiguracaoComSaldoAnterior, rb_ManterConfiguracaoComSaldoAnterior},
        {rb_VoltarConfiguracaoDebCred, rb_ManterConfiguracaoDebCred},
        {rb_VoltarConfiguracaoBaixar, rb_ManterConfiguracaoBaixar},
    };
    // All the radio buttons share a parent, so without these groups Qt's auto-exclusivity would
    // let only one radio in the whole block be checked. Each QButtonGroup, exclusive by default,
    // limits the exclusivity to its pair.
    for (const auto &par : pares) {
        auto *g = new QButtonGroup(this);
        g->addButton(par.first);
        g->addButton(par.second);
    }
    // The design's initial state.
    rb_DataMovimento->setChecked(true);
    rb_ValorRealizado->setChecked(true);
    // pares.mid(2) holds the five "Voltar"/"Manter" pairs, so "Voltar" starts checked in each of
    // them.
    for (const auto &par : pares.mid(2))
        par.first->setChecked(true);
    for (QCheckBox *c : {chb_PeriodoAnterior, chb_PeriodoAtual, chb_ComSaldoAnterior, chb_Baixados,
                         chb_NaoBaixados, chb_Credito, chb_Debito, chb_ConsiderarNaoBaixadosNoSaldoAnterior,
                         chb_ConsiderarNaoBaixadosNoSaldoAtual})
        c->setChecked(true);

    {
        // Each "after the first ..." line with its two choices under it.
        auto *g = new QGridLayout(gb_ConfiguracoesMovimentoPeriodoConsulta);
        g->setVerticalSpacing(4);
        // l is the next free grid row. Every helper that places a row moves it down.
        int l = 0;
        const auto par = [](QWidget *a, QWidget *b) {
            auto *h = new QHBoxLayout;
            h->addWidget(a);
            h->addWidget(b);
            h->addStretch();
            return h;
        };
        // Puts the label in columns 0–1 across two rows, aligned to the top, and stacks the two
        // radios in column 2, moving l down by two. For example, the first call starts at row 2:
        // lbl_Apos1 spans rows 2–3, "Voltar" goes in row 2, "Manter" in row 3, and l becomes 4.
        const auto escolha = [&](QLabel *apos, QRadioButton *voltar, QRadioButton *manter) {
            g->addWidget(apos, l, 0, 2, 2, Qt::AlignTop);
            g->addWidget(voltar, l++, 2);
            g->addWidget(manter, l++, 2);
        };
        g->addWidget(Label1, l, 0);
        g->addWidget(Label2, l, 1);
        g->addLayout(par(rb_DataMovimento, rb_DataEfetivacao), l++, 2);
        g->addWidget(Label5, l, 1);
        g->addLayout(par(rb_ValorPrevisto, rb_ValorRealizado), l++, 2);
        escolha(lbl_Apos1, rb_VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado,
                rb_ManterConfiguracaoMovimentoEfetivacaoPrevistoRealizado);
        auto *considerar = new QHBoxLayout(gb_ConsiderarFiltro);
        considerar->addWidget(chb_PeriodoAnterior);
        considerar->addWidget(chb_PeriodoAtual);
        considerar->addStretch();
        // A Maximum vertical policy keeps the group box from taking spare height.
        gb_ConsiderarFiltro->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        g->addWidget(gb_ConsiderarFiltro, l++, 0, 1, 3);
        escolha(lbl_Apos2, rb_VoltarConfiguracaoConsiderarFiltros, rb_ManterConfiguracaoConsiderarFiltros);
        auto *caixas = new QHBoxLayout;
        for (QWidget *w : std::initializer_list<QWidget *>{chb_ComSaldoAnterior, chb_Credito, chb_Debito,
                                                             chb_Baixados, chb_NaoBaixados})
            caixas->addWidget(w);
        caixas->addStretch();
        g->addLayout(caixas, l++, 0, 1, 3);
        g->addLayout(par(chb_ConsiderarNaoBaixadosNoSaldoAnterior, chb_ConsiderarNaoBaixadosNoSaldoAtual), l++, 0, 1, 3);
        escolha(lbl_Apos3, rb_VoltarConfiguracaoComSaldoAnterior, rb_ManterConfiguracaoComSaldoAnterior);
        g->addWidget(lbl_DefineDebitoCredito, l, 0);
        g->addWidget(lbl_MovimentoDebitoCredito, l, 1);
        g->addWidget(cbo_MovimentoDebCre, l++, 2, Qt::AlignLeft);
        escolha(lbl_Apos4, rb_VoltarConfiguracaoDebCred, rb_ManterConfiguracaoDebCred);
        g->addWidget(lbl_DefineBaixaSimNao, l, 0);
        g->addWidget(lbl_BaixadoSimNao, l, 1);
        g->addWidget(cbo_BaixadoSimNao, l++, 2, Qt::AlignLeft);
        escolha(lbl_Apos5, rb_VoltarConfiguracaoBaixar, rb_ManterConfiguracaoBaixar);
        // After the last escolha, l is 17, an empty row. Its stretch takes the spare height, so
        // the rows stay packed at the top.
        g->setRowStretch(l, 1);
        g->setColumnStretch(2, 1);
    }

    // Index = position in the filter string, starting at 1. Index 0 and the positions without a
    // button hold null. The order is the string's order, not the screen's: chb_Credito is position
    // 12 and chb_Debito position 15.
    QAbstractButton *posicoes[26] = {
        nullptr,
        rb_DataMovimento, rb_DataEfetivacao, rb_ValorPrevisto, rb_ValorRealizado,
        rb_VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado,
        rb_ManterConfiguracaoMovimentoEfetivacaoPrevistoRealizado,
        chb_PeriodoAnterior, chb_PeriodoAtual,
        rb_VoltarConfiguracaoConsiderarFiltros, rb_ManterConfiguracaoConsiderarFiltros,
        chb_ComSaldoAnterior, chb_Credito, chb_Baixados, chb_NaoBaixados, chb_Debito,
        chb_ConsiderarNaoBaixadosNoSaldoAnterior, chb_ConsiderarNaoBaixadosNoSaldoAtual,
        rb_VoltarConfiguracaoComSaldoAnterior, rb_ManterConfiguracaoComSaldoAnterior,
        nullptr,
        rb_VoltarConfiguracaoDebCred, rb_ManterConfiguracaoDebCred,
        nullptr,
        rb_VoltarConfiguracaoBaixar, rb_ManterConfiguracaoBaixar,
    };
    // The table is kept in m_posicoes, which controle reads for both loading and building the
    // string.
    std::copy(std::begin(posicoes), std::end(posicoes), std::begin(m_posicoes));

    // The window.
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(GroupBox6);
    esquerda->addWidget(gb_EmailUsuario);
    esquerda->addWidget(gb_LocalBackup);
    esquerda->addWidget(gb_Idioma);
    esquerda->addStretch();
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(esquerda, 0);
    corpo->addWidget(gb_ConfiguracoesMovimentoPeriodoConsulta, 1);
    auto *tudo = new QVBoxLayout(this);
    tudo->addLayout(barra);
    tudo->addLayout(corpo);

    // The filter changes the colour of these edits on focus in and focus out.
    for (QWidget *w : std::initializer_list<QWidget *>{edt_Nome, edt_EmailUsuario, edt_LocalBackup})
        w->installEventFilter(this);
    // Starts with the texts for "P". FormShow applies them again in IdiomaAtual.
    AplicaTextos(this, ConfiguracoesTexts::Controles, QStringLiteral("P"));
}

void TfrmConfiguracoes::ligaRegras()
{
    // The result of storing is not used when the click comes from the button.
    connect(sbt_ConfiguracaoGravar, &QPushButton::clicked, this, [this] { sbt_ConfiguracaoGravarClick(); });
    connect(sbt_ConfiguracaoSair, &QPushButton::clicked, this, &TfrmConfiguracoes::sbt_ConfiguracaoSairClick);
    connect(sbt_VerificaUltimaConfiguracaoSalva, &QPushButton::clicked, this,
            &TfrmConfiguracoes::VerificaUltimaConfiguracaoSalva);
    connect(btn_IncluirLogoMarca, &QPushButton::clicked, this, &TfrmConfiguracoes::btn_IncluirLogoMarcaClick);
    connect(btn_VoltaImagemPadrao, &QPushButton::clicked, this, &TfrmConfiguracoes::btn_VoltaImagemPadraoClick);
    connect(btn_VoltaUltimaImagemSalva, &QPushButton::clicked, this,
            &TfrmConfiguracoes::btn_VoltaUltimaImagemSalvaClick);
    connect(sbt_ProcuraLocalBackup, &QToolButton::clicked, this, &TfrmConfiguracoes::sbt_ProcuraLocalBackupClick);
    // The rules run on every change, the user's or the loading's.
    connect(chb_Credito, &QCheckBox::toggled, this, &TfrmConfiguracoes::chb_CreditoClick);
    connect(chb_Debito, &QCheckBox::toggled, this, &TfrmConfiguracoes::chb_DebitoClick);
    connect(chb_PeriodoAnterior, &QCheckBox::toggled, this, &TfrmConfiguracoes::chb_PeriodoAnteriorClick);
    connect(chb_PeriodoAtual, &QCheckBox::toggled, this, &TfrmConfiguracoes::chb_PeriodoAtualClick);
    connect(chb_Baixados, &QCheckBox::toggled, this, &TfrmConfiguracoes::chb_BaixadosClick);
    connect(chb_NaoBaixados, &QCheckBox::toggled, this, &TfrmConfiguracoes::chb_NaoBaixadosClick);
    connect(chb_ComSaldoAnterior, &QCheckBox::toggled, this, &TfrmConfiguracoes::chb_ComSaldoAnteriorClick);
    connect(rb_DataMovimento, &QRadioButton::toggled, this, &TfrmConfiguracoes::rb_DataClick);
    connect(rb_DataEfetivacao, &QRadioButton::toggled, this, &TfrmConfiguracoes::rb_DataClick);
    connect(rb_ValorPrevisto, &QRadioButton::toggled, this, &TfrmConfiguracoes::rb_ValorClick);
    connect(rb_ValorRealizado, &QRadioButton::toggled, this, &TfrmConfiguracoes::rb_ValorClick);
    // The radios were checked before these connections existed, so the bold state is set once by
    // hand here.
    rb_DataClick();
    rb_ValorClick();
}

QAbstractButton *TfrmConfiguracoes::controle(int posicao) const
{
    // Returns null for 0, for positions outside 1–25, and for positions that have no button.
    return posicao >= 1 && posicao <= 25 ? m_posicoes[posicao] : nullptr;
}

// Ticks or unticks a box, or selects or clears a radio button (its
// partner then clears); a change runs the control's rule.
void TfrmConfiguracoes::marca(QAbstractButton *c, bool marcado)
{
    // Returning when nothing changes means no toggled signal is sent and no rule runs.
    if (c->isChecked() == marcado)
        return;
    QButtonGroup *g = c->group();
    // An exclusive group does not let its checked button be cleared directly. Exclusivity is
    // switched off for that one call, which can leave both radios clear. While loading, a pair
    // stored as "NN" ends with both radios clear, and a pair stored as "SS" ends with the later
    // position checked.
    if (!marcado && g) {
        g->setExclusive(false);
        c->setChecked(false);
        g->setExclusive(true);
    } else {
        c->setChecked(marcado);
    }
}

// Looks the text up in IdiomaAtual. When it is null, no box is shown and RespostaNao is returned,
// so a question with no text counts as a "no". The suffix is added after the text, as with the
// file name of an image that is not valid.
int TfrmConfiguracoes::mensagem(const TextoIdiomas &texto, int tipo, const QString &sufixo)
{
    const QString t = texto.em(IdiomaAtual);
    if (t.isNull())
        return RespostaNao;
    return CaixaMensagem(TituloMensagem(IdiomaAtual), t + sufixo, tipo, 0, 0);
}

// ---------------------------------------------------------------------------

void TfrmConfiguracoes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show. FormShow sets the flag itself too, so calling it
    // before the dialog is shown also stops a second run.
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TfrmConfiguracoes::FormShow()
{
    m_mostrada = true;
    // The maintenance codes are read again from the installation data each time FormShow runs.
    m_codigos = Configuracoes::CodigosManutencao(Instalacao::le(PastaPrograma).codigoManutencao);
    const Parametros p;
    btn_VoltaImagemPadrao->setEnabled(p.temImagemUsuario());
    // Pending image choices are reset. 'S' marks a choice not yet stored.
    VoltouImagemPadrao = u'N';
    IncluiuImagem = u'N';
    lbl_LogoTipoOuLogoMarca->setText(QString::fromUtf8(ConfiguracoesTexts::LogoMarcaOuLogoTipo));
    // Starts from the current language. VerificaUltimaConfiguracaoSalva replaces it with the
    // stored language when that language is known.
    IdiomaEscolhido = IdiomaAtual;
    // Texts and combo items first: the loading picks the item by its word.
    AplicaTextos(this, ConfiguracoesTexts::Controles, IdiomaAtual);
    // Clearing first keeps a second call from doubling the items.
    cbo_MovimentoDebCre->clear();
    cbo_MovimentoDebCre->addItems({ConfiguracoesTexts::Debito.em(IdiomaAtual),
                                   ConfiguracoesTexts::Credito.em(IdiomaAtual)});
    cbo_BaixadoSimNao->clear();
    cbo_BaixadoSimNao->addItems({ConfiguracoesTexts::Sim.em(IdiomaAtual), ConfiguracoesTexts::Nao.em(IdiomaAtual)});
    // Loading goes through marca, so the flag rules run on the values as they arrive.
    VerificaUltimaConfiguracaoSalva();
    mostraIdiomas();
    FixaTamanhoJanela(this);
}

void TfrmConfiguracoes::VerificaUltimaConfiguracaoSalva()
{
    // Discards any unsaved logo choice and shows the stored image again.
    btn_VoltaUltimaImagemSalvaClick();
    const Parametros p;
    // An empty stored header shows the product name instead.
    edt_Nome->setText(p.cabecalho().isEmpty() ? QString::fromUtf8(ConfiguracoesTexts::NomeProduto) : p.cabecalho());
    edt_EmailUsuario->setText(p.emailUsuario());
    const Filtros f = p.filtros();
    // Positions load in order, each change running its rule. For example, with 7 and 8 both 'N':
    // position 7 clears chb_PeriodoAnterior while chb_PeriodoAtual is still ticked, so nothing
    // more happens; position 8 then clears chb_PeriodoAtual, and the rule ticks
    // chb_PeriodoAnterior again. Positions 16 and 17 load after the rules of 13 and 14 have run,
    // so the stored letters decide their ticks, though not whether they are enabled.
    for (int posicao = 1; posicao <= 25; ++posicao)
        if (QAbstractButton *c = controle(posicao))
            marca(c, f.caractere(posicao) == u'S');
    // Any letter other than 'C' shows the debit item. At the next line, any letter other than 'S'
    // shows the "no" item.
    cbo_MovimentoDebCre->setCurrentText(f.caractere(Filtros::MovimentoDebCre) == u'C'
                                            ? ConfiguracoesTexts::Credito.em(IdiomaAtual)
                                            : ConfiguracoesTexts::Debito.em(IdiomaAtual));
    cbo_BaixadoSimNao->setCurrentText(f.caractere(Filtros::BaixadoSimNao) == u'S'
                                          ? ConfiguracoesTexts::Sim.em(IdiomaAtual)
                                          : ConfiguracoesTexts::Nao.em(IdiomaAtual));
    edt_LocalBackup->setText(p.pastaBackup());
    // A stored language that IndiceIdioma does not know (-1) leaves the current language chosen.
    if (IndiceIdioma(p.idioma()) >= 0) {
        IdiomaEscolhido = p.idioma();
        mostraIdiomas();
    }
    // The tooltip shows where the displayed logo comes from: the user's image when one is stored,
    // otherwise the default one.
    img_LogoMarca->setToolTip(p.temImagemUsuario() ? p.localImagemUsuario() : p.localImagemKrv());
}

void TfrmConfiguracoes::VerificaConfiguracaoAtual()
{
    QString r;
    // Position k becomes character k-1. The combos give their letters from their current text.
    // Every other position is read through controle without a null check, so this relies on each
    // of those positions having a button.
    for (int posicao = 1; posicao <= 25; ++posicao) {
        if (posicao == Filtros::MovimentoDebCre)
            r += Filtros::letraDebitoCredito(cbo_MovimentoDebCre->currentText());
        else if (posicao == Filtros::BaixadoSimNao)
            r += Filtros::letraBaixado(cbo_BaixadoSimNao->currentText());
        else
            r += controle(posicao)->isChecked() ? QLatin1Char('S') : QLatin1Char('N');
    }
    FiltrosAtuais = r;
}

// ---------------------------------------------------------------------------

bool TfrmConfiguracoes::sbt_ConfiguracaoGravarClick()
{
    // The string is rebuilt from the controls first, since the stored data is compared with it.
    VerificaConfiguracaoAtual();
    // On an invalid e-mail, focus moves to the field and false is returned, so a call from Sair
    // keeps the dialog open.
    if (!Configuracoes::EmailValido(edt_EmailUsuario->text())) {
        mensagem(ConfiguracoesTexts::EmailInvalido, TipoInformacao);
        PassaParaCampo(edt_EmailUsuario);
        return false;
    }
    Configuracoes::Tela tela;
    tela.nome = edt_Nome->text();
    tela.email = edt_EmailUsuario->text();
    tela.backup = edt_LocalBackup->text();
    tela.filtros = FiltrosAtuais;
    tela.voltouImagemPadrao = VoltouImagemPadrao == u'S';
    tela.incluiuImagem = IncluiuImagem == u'S';
    tela.imagem = m_imagemEscolhida;
    tela.arquivoImagem = ArquivoImagem;
    QString erro;
    const Configuracoes::Resultado r = Configuracoes::Grava(dmPrincipal, tela, erro);
    // A store that finds nothing changed still counts as success.
    if (r == Configuracoes::Resultado::NadaAlterado)
        return true;
    if (r == Configuracoes::Resultado::Recusado) {
        // When storing is refused, a new image gets its own message about permissions; anything
        // else goes to the data module's notice.
        if (tela.incluiuImagem)
            mensagem(ConfiguracoesTexts::PrivilegiosImagem, TipoInformacao);
        else
            dmPrincipal->avisaGravacaoRecusada(erro);
        return false;
    }
    // After storing, the tooltip follows what was stored: empty for the default image, the file's
    // path for a new one.
    if (tela.voltouImagemPadrao)
        img_LogoMarca->setToolTip(QString());
    else if (tela.incluiuImagem)
        img_LogoMarca->setToolTip(ArquivoImagem);
    // Parametros is read again so the button reflects what was actually stored.
    btn_VoltaImagemPadrao->setEnabled(Parametros().temImagemUsuario());
    // Clearing the pending flags makes the next Sair see the stored state as unchanged.
    VoltouImagemPadrao = u'N';
    IncluiuImagem = u'N';
    return true;
}

void TfrmConfiguracoes::sbt_ConfiguracaoSairClick()
{
    VerificaConfiguracaoAtual();
    // The comparison leaves out the image bytes; only the two image flags stand for the logo.
    Configuracoes::Tela tela;
    tela.nome = edt_Nome->text();
    tela.email = edt_EmailUsuario->text();
    tela.backup = edt_LocalBackup->text();
    tela.filtros = FiltrosAtuais;
    tela.voltouImagemPadrao = VoltouImagemPadrao == u'S';
    tela.incluiuImagem = IncluiuImagem == u'S';
    // The dialog stays open only when the settings changed, the user answers yes and storing
    // fails. Answering no, or having no question text, leaves without storing.
    if (Configuracoes::Alterada(tela, Parametros())
        && mensagem(ConfiguracoesTexts::PerguntaSalvar, TipoPergunta) == RespostaSim
        && !sbt_ConfiguracaoGravarClick())
        return;  // nothing stored: the window stays with the user's changes
    bool encerra = false;
    // The language is asked about separately and stored through GravaIdioma. If storing fails, a
    // notice is shown and the dialog still closes without ending the program.
    if (IdiomaEscolhido != IdiomaAtual
        && mensagem(ConfiguracoesTexts::PerguntaIdioma, TipoPergunta) == RespostaSim) {
        QString erro;
        if (Configuracoes::GravaIdioma(dmPrincipal, IdiomaEscolhido, erro))
            encerra = true;
        else
            dmPrincipal->avisaGravacaoRecusada(erro);
    }
    // The dialog is finished before any exit is asked for.
    done(QDialog::Accepted);
    if (encerra) {
        // The new language takes effect at the next start.
        if (encerramento())
            encerramento()();
        else
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
}

// Esc and closing the window take the same path as Sair, questions included.
void TfrmConfiguracoes::reject()
{
    sbt_ConfiguracaoSairClick();
}

// --- logo ---------------------------------------------------------------------

void TfrmConfiguracoes::mostraLogo(const QByteArray &jpeg, const QString &dica)
{
    QImage imagem;
    // Bytes that do not decode leave a null image, and the label then shows an empty pixmap.
    imagem.loadFromData(jpeg, "JPEG");
    img_LogoMarca->setPixmap(QPixmap::fromImage(imagem));
    img_LogoMarca->setToolTip(dica);
}

void TfrmConfiguracoes::btn_IncluirLogoMarcaClick()
{
    const QString filtro = QString::fromUtf8(ConfiguracoesTexts::FiltroImagem);
    // Uses the hook when one is set, otherwise the Qt open-file dialog. A cancelled choice gives
    // an empty name.
    const QString arquivo = escolhaArquivo()
        ? escolhaArquivo()(this, filtro)
        : QFileDialog::getOpenFileName(this, QString(), QString(), filtro);
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    QByteArray bytes;
    // A file that cannot be opened leaves bytes empty and is reported as an image that is not
    // valid.
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    QImage imagem;
    // Only what decodes as a JPEG picture can become the logo.
    if (bytes.isEmpty() || !imagem.loadFromData(bytes, "JPEG")) {
        mensagem(ConfiguracoesTexts::ImagemInvalida, TipoInformacao, arquivo);
        return;
    }
    // The bytes and path are kept for Grava, and only become the stored logo when the settings are
    // stored.
    VoltouImagemPadrao = u'N';
    IncluiuImagem = u'S';
    ArquivoImagem = arquivo;
    m_imagemEscolhida = bytes;
    img_LogoMarca->setPixmap(QPixmap::fromImage(imagem));
    img_LogoMarca->setToolTip(arquivo);
    btn_VoltaUltimaImagemSalva->setEnabled(true);
    btn_VoltaImagemPadrao->setEnabled(true);
}

void TfrmConfiguracoes::btn_VoltaImagemPadraoClick()
{
    // The two flags are set so only one choice is pending: here the default image, which replaces
    // any new image.
    VoltouImagemPadrao = u'S';
    IncluiuImagem = u'N';
    const Parametros p;
    mostraLogo(p.imagemKrv(), p.localImagemKrv());
    btn_VoltaUltimaImagemSalva->setEnabled(true);
}

void TfrmConfiguracoes::btn_VoltaUltimaImagemSalvaClick()
{
    // Drops the pending choice entirely, bytes and path included, before showing what is stored.
    VoltouImagemPadrao = u'N';
    IncluiuImagem = u'N';
    m_imagemEscolhida.clear();
    ArquivoImagem.clear();
    const Parametros p;
    if (p.temImagemUsuario()) {
        mostraLogo(p.imagemUsuario(), p.localImagemUsuario());
        btn_VoltaImagemPadrao->setEnabled(true);
    } else {
        mostraLogo(p.imagemKrv(), p.localImagemKrv());
        btn_VoltaImagemPadrao->setEnabled(false);
    }
    btn_VoltaUltimaImagemSalva->setEnabled(false);
}

// --- flag rules ------------------------------------------------------------------

// Of a pair of boxes one stays ticked: unticking the last ticks the other.
void TfrmConfiguracoes::mantemUmMarcado(QAbstractButton *clicado, QAbstractButton *outro)
{
    // For example, with chb_Credito ticked and chb_Debito clear, clearing chb_Credito ticks
    // chb_Debito. That tick fires chb_DebitoClick, which finds chb_Debito ticked and does nothing.
    if (!clicado->isChecked() && !outro->isChecked())
        marca(outro, true);
}

void TfrmConfiguracoes::chb_CreditoClick()
{
    mantemUmMarcado(chb_Credito, chb_Debito);
}

void TfrmConfiguracoes::chb_DebitoClick()
{
    mantemUmMarcado(chb_Debito, chb_Credito);
}

void TfrmConfiguracoes::chb_PeriodoAnteriorClick()
{
    mantemUmMarcado(chb_PeriodoAnterior, chb_PeriodoAtual);
}

void TfrmConfiguracoes::chb_PeriodoAtualClick()
{
    mantemUmMarcado(chb_PeriodoAtual, chb_PeriodoAnterior);
}

void TfrmConfiguracoes::chb_BaixadosClick()
{
    // Both clear: chb_NaoBaixados is ticked, which runs its own rule, and the current-balance box
    // is then enabled and ticked. While chb_Baixados is ticked, that box is only enabled.
    if (!chb_Baixados->isChecked() && !chb_NaoBaixados->isChecked()) {
        marca(chb_NaoBaixados, true);
        chb_ConsiderarNaoBaixadosNoSaldoAtual->setEnabled(true);
        marca(chb_ConsiderarNaoBaixadosNoSaldoAtual, true);
    } else if (chb_Baixados->isChecked()) {
        chb_ConsiderarNaoBaixadosNoSaldoAtual->setEnabled(true);
    } else {
        // Only not-posted entries: the running balance counts them.
        marca(chb_ConsiderarNaoBaixadosNoSaldoAtual, true);
        chb_ConsiderarNaoBaixadosNoSaldoAtual->setEnabled(false);
    }
}

void TfrmConfiguracoes::chb_NaoBaixadosClick()
{
    // The pair rule comes first. Then, with chb_NaoBaixados ticked, the previous-balance box
    // follows chb_ComSaldoAnterior: enabled and ticked only while it is ticked. For example, with
    // chb_ComSaldoAnterior clear, that box ends disabled and clear, and the current-balance box
    // ends enabled and ticked.
    if (!chb_NaoBaixados->isChecked() && !chb_Baixados->isChecked())
        marca(chb_Baixados, true);
    if (chb_NaoBaixados->isChecked()) {
        const bool anterior = chb_ComSaldoAnterior->isChecked();
        chb_ConsiderarNaoBaixadosNoSaldoAnterior->setEnabled(anterior);
        marca(chb_ConsiderarNaoBaixadosNoSaldoAnterior, anterior);
        chb_ConsiderarNaoBaixadosNoSaldoAtual->setEnabled(true);
        marca(chb_ConsiderarNaoBaixadosNoSaldoAtual, true);
    } else {
        // With only chb_Baixados ticked, both boxes are disabled and cleared.
        chb_ConsiderarNaoBaixadosNoSaldoAnterior->setEnabled(false);
        marca(chb_ConsiderarNaoBaixadosNoSaldoAnterior, false);
        chb_ConsiderarNaoBaixadosNoSaldoAtual->setEnabled(false);
        marca(chb_ConsiderarNaoBaixadosNoSaldoAtual, false);
    }
}

void TfrmConfiguracoes::chb_ComSaldoAnteriorClick()
{
    // With chb_ComSaldoAnterior clear, the previous-balance box is cleared and disabled. With it
    // ticked, the box is enabled and ticked only when chb_NaoBaixados is ticked; otherwise both
    // boxes are disabled and keep their ticks.
    if (!chb_ComSaldoAnterior->isChecked()) {
        marca(chb_ConsiderarNaoBaixadosNoSaldoAnterior, false);
        chb_ConsiderarNaoBaixadosNoSaldoAnterior->setEnabled(false);
    } else if (chb_NaoBaixados->isChecked()) {
        chb_ConsiderarNaoBaixadosNoSaldoAnterior->setEnabled(true);
        marca(chb_ConsiderarNaoBaixadosNoSaldoAnterior, true);
        chb_ConsiderarNaoBaixadosNoSaldoAtual->setEnabled(true);
    } else {
        chb_ConsiderarNaoBaixadosNoSaldoAnterior->setEnabled(false);
        chb_ConsiderarNaoBaixadosNoSaldoAtual->setEnabled(false);
    }
}

void TfrmConfiguracoes::rb_DataClick()
{
    // Runs for each radio of the pair that toggles, and bolds whichever is checked.
    negrito(rb_DataMovimento, rb_DataMovimento->isChecked());
    negrito(rb_DataEfetivacao, rb_DataEfetivacao->isChecked());
}

void TfrmConfiguracoes::rb_ValorClick()
{
    negrito(rb_ValorPrevisto, rb_ValorPrevisto->isChecked());
    negrito(rb_ValorRealizado, rb_ValorRealizado->isChecked());
}

// --- backup folder and languages ------------------------------------------------------

void TfrmConfiguracoes::sbt_ProcuraLocalBackupClick()
{
    const QString titulo = TituloTela(ConfiguracoesTexts::TituloPastaBackup.em(IdiomaAtual));
    // Uses the hook when one is set, otherwise the Qt folder dialog. A cancelled choice keeps the
    // folder shown.
    const QString pasta = escolhaPasta() ? escolhaPasta()(this, titulo)
                                         : QFileDialog::getExistingDirectory(this, titulo, QString());
    if (!pasta.isEmpty())
        edt_LocalBackup->setText(pasta);
}

void TfrmConfiguracoes::IdiomaClick(const QString &idioma)
{
    // Only marks the choice; the language is stored only on leaving, after the user agrees.
    IdiomaEscolhido = idioma;
    mostraIdiomas();
}

void TfrmConfiguracoes::mostraIdiomas()
{
    // When the chosen language is not known, escolhido is -1, so every label shows the plain name
    // in normal weight.
    const int escolhido = IndiceIdioma(IdiomaEscolhido);
    for (int i = 0; i < 5; ++i) {
        const bool este = i == escolhido;
        const QString texto = (este ? ConfiguracoesTexts::NomeIdiomaMaiusculo[i] : ConfiguracoesTexts::NomeIdioma[i])
                                  .em(IdiomaAtual);
        // A name with no text in IdiomaAtual leaves that label as it was.
        if (texto.isNull())
            continue;
        m_rotulosIdioma[i]->setText(texto);
        negrito(m_rotulosIdioma[i], este);
    }
}

bool TfrmConfiguracoes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == edt_LocalBackup && evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // Tab and Backtab go on to normal handling so focus can leave the box. Every other key is
        // consumed, and only the first character of its text, or a null QChar for keys without
        // text, reaches the codes.
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
            return false;
        edt_LocalBackupKeyPress(tecla->text().isEmpty() ? QChar() : tecla->text().at(0));
        return true;
    }
    // Gives the three edits their focus colour and puts it back when focus leaves.
    if (objeto == edt_Nome || objeto == edt_EmailUsuario || objeto == edt_LocalBackup) {
        if (evento->type() == QEvent::FocusIn)
            MudaCorEdit(static_cast<QWidget *>(objeto));
        else if (evento->type() == QEvent::FocusOut)
            VoltaCorEdit(static_cast<QWidget *>(objeto));
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmConfiguracoes::edt_LocalBackupKeyPress(QChar tecla)
{
    // The codes are the administrator's while a login is in force.
    if (!Configuracoes::CodigosBloqueados()) {
        // The codes return the action the key completes, or Nenhuma.
        const auto acao = m_codigos.tecla(tecla);
        if (acao != Configuracoes::CodigosManutencao::Nenhuma)
            executaCodigo(acao);
    }
    // No typing: the box shows the stored folder again.
    edt_LocalBackup->setText(Parametros().pastaBackup());
}

void TfrmConfiguracoes::executaCodigo(Configuracoes::CodigosManutencao::Acao acao)
{
    namespace M = ConfiguracoesTexts::Manutencao;
    using A = Configuracoes::CodigosManutencao;
    // The maintenance messages use one fixed text, not looked up by IdiomaAtual.
    const auto avisa = [](const char *texto) {
        CaixaMensagem(QString::fromUtf8(M::Titulo), QString::fromUtf8(texto), TipoInformacao, 0, 0);
    };
    // Each toggle reads the stored value, flips it and stores it. When storing fails it returns
    // with no message and nothing changes on screen.
    Parametros p;
    switch (acao) {
    case A::Lista:
        avisa(M::Lista);
        return;
    case A::Site: {
        // The site toggle goes ahead only when MensagemSenha1MostraSite agrees.
        if (!MensagemSenha1MostraSite())
            return;
        const bool mostra = !p.mostraSite();
        p.defineMostraSite(mostra);
        if (!p.grava())
            return;
        // The main window's label is found by its object name. Without a main window or that
        // label, only the stored option changes.
        if (QWidget *principal = JanelaPrincipal())
            if (auto *linha = principal->findChild<QWidget *>(QStringLiteral("lbl_MensagemSenha1")))
                linha->setVisible(mostra);
        avisa(mostra ? M::MostrarSite : M::EsconderSite);
        return;
    }
    case A::Botoes: {
        const bool esconde = !p.escondeBotoes();
        p.defineEscondeBotoes(esconde);
        if (!p.grava())
            return;
        dmPrincipal->EscondeMostraBotoes();
        avisa(esconde ? M::EsconderBotoes : M::MostrarBotoes);
        return;
    }
    case A::Senha: {
        const bool esconde = !p.escondeSenha();
        p.defineEscondeSenha(esconde);
        if (!p.grava())
            return;
        avisa(esconde ? M::EsconderSenha : M::MostrarSenha);
        return;
    }
    case A::Sequencial: {
        const bool mostra = !p.corrigeSequencial();
        p.defineCorrigeSequencial(mostra);
        if (!p.grava())
            return;
        MostraCorrigeSequencial(mostra);
        avisa(mostra ? M::MostrarCorrige : M::EsconderCorrige);
        return;
    }
    case A::Nenhuma:
        return;
    }
}
