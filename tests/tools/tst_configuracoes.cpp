// The settings window over a fresh database: the flags it loads and writes,
// the rules of its boxes, the e-mail check, saving only what changed, the
// logo, the change of language and the maintenance codes.

#include "ferramentas.h"

#include "core/configuracoes.h"
#include "core/configuracoestexts.h"
#include "core/frmconfiguracoes.h"
#include "core/parametros.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QToolButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The fresh row's FILTROS, 29 characters long. The window works on the first 25 and keeps
// positions 26 to 29 as stored.
const QString Padrao = QStringLiteral("SNNSSNSSSNSSSSSSSSNDSNNSNJBJJ");

// A trigger that refuses every change of the settings row (or only of one
// column when given).
QString recusaParametros(const QString &coluna = QString())
{
    // With no column, every update is refused. With one, only an update that changes it is
    // refused, so saving other columns still works; "is distinct from" also counts a change to or
    // from null.
    const QString condicao = coluna.isEmpty()
        ? QStringLiteral("1 = 1")
        : QStringLiteral("new.%1 is distinct from old.%1").arg(coluna);
    return QStringLiteral("create trigger TR_RECUSA for PARAMETROS before update as "
                          "begin if (%1) then exception EX_RECUSA; end").arg(condicao);
}
// The exception the trigger raises must exist first, so tests list it before the trigger.
const QString CriaExcecao = QStringLiteral("create exception EX_RECUSA 'refused by the test'");

// Installs the closing hook before building the window, so each call counts in encerramentos. On
// destruction it deletes the window and clears all three static hooks (closing, file chooser,
// folder chooser), so none set by a test reaches the next one.
struct Janela
{
    Janela()
    {
        TfrmConfiguracoes::DefineEncerramento([this] { ++encerramentos; });
        f = new TfrmConfiguracoes;
        f->show();
        QCoreApplication::processEvents();
    }
    ~Janela()
    {
        delete f;
        TfrmConfiguracoes::DefineEncerramento({});
        TfrmConfiguracoes::DefineEscolhaArquivo({});
        TfrmConfiguracoes::DefineEscolhaPasta({});
    }
    TfrmConfiguracoes *operator->() const { return f; }
    TfrmConfiguracoes *f;
    int encerramentos = 0;
};

// The window marks the chosen option with a bold font.
bool negrito(const QWidget *w) { return w->font().bold(); }

// A 40 by 30 picture of one colour, encoded as JPEG in memory, for a logo file.
QByteArray jpeg(const QColor &cor)
{
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPEG");
    return bytes;
}

// True only when the file opened and every byte was written.
bool escreve(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestConfiguracoes : public QObject
{
    Q_OBJECT

private slots:
    void padroesCarregados();
    void gravaMantemPosicoes26a29();
    void filtrosCurtosGravamVinteECinco();
    void cascataDaCarga_data();
    void cascataDaCarga();
    void regrasDasCaixas();
    void combosPorIdioma_data();
    void combosPorIdioma();
    void email_data();
    void email();
    void semAlteracaoNadaGrava();
    void gravacaoRecusadaAvisada();
    void emailInvalidoNoSairMantemJanela();
    void trocaDeIdioma();
    void idiomaRecusadoNaoEncerra();
    void mesmoIdiomaNaoPergunta();
    void logo();
    void logoNaoJpegRecusado();
    void logoRecusadoAvisaPrivilegios();
    void caixaBackupNaoAceitaDigitacao();
    void pastaBackupEscolhida();
    void tituloDaPastaNumaLinha_data();
    void tituloDaPastaNumaLinha();
    void codigos_data();
    void codigos();
    void codigosSoDoAdministrador();
    void codigoDaInstalacao();
    void textosPorIdioma();
};

void TestConfiguracoes::padroesCarregados()
{
    Ferramentas t;
    QVERIFY(t.prepara());
    // The stored row keeps all 29 characters; FiltrosAtuais, refreshed by
    // VerificaConfiguracaoAtual, holds only the first 25.
    QCOMPARE(t.m.armazenado(QStringLiteral("FILTROS")).toString().trimmed(), Padrao);
    Janela j;
    j->VerificaConfiguracaoAtual();
    QCOMPARE(j->FiltrosAtuais, Padrao.left(25));
    QVERIFY(j->rb_DataMovimento->isChecked());
    QVERIFY(j->rb_ValorRealizado->isChecked());
    QVERIFY(negrito(j->rb_DataMovimento));
    QVERIFY(!negrito(j->rb_DataEfetivacao));
    QVERIFY(negrito(j->rb_ValorRealizado));
    QVERIFY(!negrito(j->rb_ValorPrevisto));
    QCOMPARE(j->cbo_MovimentoDebCre->currentText(), QStringLiteral("DÉBITO"));
    QCOMPARE(j->cbo_BaixadoSimNao->currentText(), QStringLiteral("NÃO"));
    QCOMPARE(j->edt_Nome->text(), QStringLiteral("Velmora"));
    QCOMPARE(j->IdiomaEscolhido, QStringLiteral("P"));
    QCOMPARE(j->lbl_IdiomaPortugues->text(), QStringLiteral("PORTUGUÊS"));
    QVERIFY(negrito(j->lbl_IdiomaPortugues));
    QCOMPARE(j->lbl_IdiomaIngles->text(), QStringLiteral("Inglês"));
    QVERIFY(!negrito(j->lbl_IdiomaIngles));
    QVERIFY(!j->btn_VoltaImagemPadrao->isEnabled());
    QVERIFY(!j->btn_VoltaUltimaImagemSalva->isEnabled());
}

void TestConfiguracoes::gravaMantemPosicoes26a29()
{
    Ferramentas t;
    // Positions 26 to 29 are set to WXYZ, values no box writes; a save must keep them.
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set FILTROS = 'SNNSSNSSSNSSSSSSSSNDSNNSNWXYZ'")}));
    Janela j;
    j->chb_Credito->click();  // 12 -> N
    j->rb_DataEfetivacao->click();  // 1 -> N, 2 -> S
    j->cbo_MovimentoDebCre->setCurrentText(QStringLiteral("CRÉDITO"));  // 20 -> C
    QVERIFY(j->sbt_ConfiguracaoGravarClick());
    // Worked: position 1 goes S to N, 2 goes N to S, 12 goes S to N and 20 goes D to C, while the
    // rest and WXYZ stay, giving NSNSSNSSSNSNSSSSSSNCSNNSNWXYZ.
    QCOMPARE(t.m.armazenado(QStringLiteral("FILTROS")).toString().trimmed(),
             QStringLiteral("NSNSSNSSSNSNSSSSSSNCSNNSNWXYZ"));
    // A clean save opens no message box at all.
    QVERIFY(t.caixa.chamadas().isEmpty());
}

void TestConfiguracoes::filtrosCurtosGravamVinteECinco()
{
    Ferramentas t;
    // A 4-character value: loading pads FiltrosAtuais to 25, and a save after changing only the
    // name writes exactly those 25.
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set FILTROS = 'SNNS'")}));
    Janela j;
    j->VerificaConfiguracaoAtual();
    QCOMPARE(j->FiltrosAtuais.size(), 25);
    j->edt_Nome->setText(QStringLiteral("Outro"));
    QVERIFY(j->sbt_ConfiguracaoGravarClick());
    const QString gravado = t.m.armazenado(QStringLiteral("FILTROS")).toString().trimmed().trimmed();
    QCOMPARE(gravado, j->FiltrosAtuais);
}

void TestConfiguracoes::cascataDaCarga_data()
{
    QTest::addColumn<QString>("filtros");
    QTest::addColumn<QString>("esperado");        // FiltrosAtuais after the loading
    QTest::addColumn<QString>("habilitados");     // enabled: CNB anterior, CNB atual
    // Positions: 11 ComSaldo, 12 Credito, 13 Baixados, 14 NaoBaixados,
    // 15 Debito, 16 CNB anterior, 17 CNB atual.
    QTest::newRow("defaults") << Padrao << Padrao.left(25) << QStringLiteral("11");
    QTest::newRow("only not posted")
        << QStringLiteral("SNNSSNSSSNSSNSSSNSNDSNNSN") << QStringLiteral("SNNSSNSSSNSSNSSSNSNDSNNSN")
        << QStringLiteral("10");
    QTest::newRow("no previous balance")
        << QStringLiteral("SNNSSNSSSNNSSSSSSSNDSNNSN") << QStringLiteral("SNNSSNSSSNNSSSSSSSNDSNNSN")
        << QStringLiteral("01");
    // Credit at 12 and debit at 15 are both N; loading turns 12 back to S and leaves 15 N.
    QTest::newRow("neither credit nor debit")
        << QStringLiteral("SNNSSNSSSNSNSSNSSSNDSNNSN") << QStringLiteral("SNNSSNSSSNSSSSNSSSNDSNNSN")
        << QStringLiteral("11");
    // Positions 7 and 8 are both N; loading turns 7 back to S.
    QTest::newRow("neither period")
        << QStringLiteral("SNNSSNNNSNSSSSSSSSNDSNNSN") << QStringLiteral("SNNSSNSNSNSSSSSSSSNDSNNSN")
        << QStringLiteral("11");
    QTest::newRow("posted only: the considerar boxes off")
        << QStringLiteral("SNNSSNSSSNSSSNSNNSNDSNNSN") << QStringLiteral("SNNSSNSSSNSSSNSNNSNDSNNSN")
        << QStringLiteral("00");
    QTest::newRow("credit and yes") << QStringLiteral("NSSNNSSSNSSSSSSSSNSCNSSNS")
                                    << QStringLiteral("NSSNNSSSNSSSSSSSSNSCNSSNS") << QStringLiteral("11");
}

void TestConfiguracoes::cascataDaCarga()
{
    QFETCH(QString, filtros);
    QFETCH(QString, esperado);
    QFETCH(QString, habilitados);
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set FILTROS = '%1'").arg(filtros)}));
    Janela j;
    j->VerificaConfiguracaoAtual();
    QCOMPARE(j->FiltrosAtuais, esperado);
    QString h;
    // h holds 1 for enabled and 0 for disabled, previous-balance box first, e.g. "10" means only
    // the previous-balance box is enabled.
    h += j->chb_ConsiderarNaoBaixadosNoSaldoAnterior->isEnabled() ? u'1' : u'0';
    h += j->chb_ConsiderarNaoBaixadosNoSaldoAtual->isEnabled() ? u'1' : u'0';
    QCOMPARE(h, habilitados);
    // The bold radios follow what was loaded.
    QCOMPARE(negrito(j->rb_DataMovimento), esperado.at(0) == u'S');
    QCOMPARE(negrito(j->rb_ValorPrevisto), esperado.at(2) == u'S');
}

void TestConfiguracoes::regrasDasCaixas()
{
    Ferramentas t;
    QVERIFY(t.prepara());
    Janela j;
    // The last of a pair cannot be unticked.
    j->chb_Credito->click();
    j->chb_Debito->click();
    QVERIFY(j->chb_Credito->isChecked());
    QVERIFY(!j->chb_Debito->isChecked());
    j->chb_PeriodoAtual->click();
    j->chb_PeriodoAnterior->click();
    QVERIFY(j->chb_PeriodoAtual->isChecked());
    // Only not-posted entries: the current balance counts them, fixed.
    j->chb_ConsiderarNaoBaixadosNoSaldoAtual->click();
    j->chb_Baixados->click();
    QVERIFY(j->chb_ConsiderarNaoBaixadosNoSaldoAtual->isChecked());
    QVERIFY(!j->chb_ConsiderarNaoBaixadosNoSaldoAtual->isEnabled());
    j->chb_NaoBaixados->click();  // the last one: Baixados comes back
    QVERIFY(j->chb_Baixados->isChecked());
    QVERIFY(!j->chb_ConsiderarNaoBaixadosNoSaldoAnterior->isEnabled());
    QVERIFY(!j->chb_ConsiderarNaoBaixadosNoSaldoAtual->isChecked());
    // Without a previous balance its box is off.
    j->chb_NaoBaixados->click();
    QVERIFY(j->chb_ConsiderarNaoBaixadosNoSaldoAnterior->isChecked());
    j->chb_ComSaldoAnterior->click();
    QVERIFY(!j->chb_ConsiderarNaoBaixadosNoSaldoAnterior->isChecked());
    QVERIFY(!j->chb_ConsiderarNaoBaixadosNoSaldoAnterior->isEnabled());
    // "Voltar Última Configuração Salva" drops all of it.
    j->sbt_VerificaUltimaConfiguracaoSalva->click();
    // FiltrosAtuais is read after VerificaConfiguracaoAtual, as in every test here.
    j->VerificaConfiguracaoAtual();
    QCOMPARE(j->FiltrosAtuais, Padrao.left(25));
}

void TestConfiguracoes::combosPorIdioma_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("sim");
    QTest::addColumn<QString>("nao");
    QTest::addColumn<QString>("credito");
    QTest::newRow("P") << "P" << QStringLiteral("SIM") << QStringLiteral("NÃO") << QStringLiteral("CRÉDITO");
    QTest::newRow("I") << "I" << "YES" << "NO" << "CREDIT";
    QTest::newRow("E") << "E" << QStringLiteral("SÍ") << "NO" << QStringLiteral("CRÉDITO");
    QTest::newRow("F") << "F" << "OUI" << "NON" << QStringLiteral("CRÉDIT");
    QTest::newRow("T") << "T" << QStringLiteral("SÌ") << "NON" << "CREDITO";
}

void TestConfiguracoes::combosPorIdioma()
{
    QFETCH(QString, idioma);
    QFETCH(QString, sim);
    QFETCH(QString, nao);
    QFETCH(QString, credito);
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set IDIOMA = '%1'").arg(idioma)}));
    // IdiomaAtual already follows the stored IDIOMA once prepara has restarted the data module.
    QCOMPARE(IdiomaAtual, idioma);
    Janela j;
    QCOMPARE(j->cbo_BaixadoSimNao->currentText(), nao);
    j->cbo_BaixadoSimNao->setCurrentText(sim);
    j->cbo_MovimentoDebCre->setCurrentText(credito);
    QVERIFY(j->sbt_ConfiguracaoGravarClick());
    const QString f = t.m.armazenado(QStringLiteral("FILTROS")).toString().trimmed();
    // Indexes 19 and 22 are positions 20 and 23: the debit or credit combo stores C, and the yes
    // or no combo stores S or N, whatever language their texts are in.
    QCOMPARE(f.at(19), u'C');
    QCOMPARE(f.at(22), u'S');
    j->cbo_BaixadoSimNao->setCurrentText(nao);
    QVERIFY(j->sbt_ConfiguracaoGravarClick());
    QCOMPARE(t.m.armazenado(QStringLiteral("FILTROS")).toString().trimmed().at(22), u'N');
}

void TestConfiguracoes::email_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<QString>("gravado");
    QTest::newRow("empty") << QString() << true << QString();
    // Only blanks is invalid while empty is valid; blanks around a valid address are trimmed
    // before it is stored.
    QTest::newRow("blanks") << QStringLiteral("   ") << false << QStringLiteral("antes@exemplo.com");
    QTest::newRow("no full stop") << QStringLiteral("a@b") << false << QStringLiteral("antes@exemplo.com");
    QTest::newRow("both") << QStringLiteral("a.b@c") << true << QStringLiteral("a.b@c");
    QTest::newRow("blanks around") << QStringLiteral("  x@y.com ") << true << QStringLiteral("x@y.com");
}

void TestConfiguracoes::email()
{
    QFETCH(QString, digitado);
    QFETCH(bool, valido);
    QFETCH(QString, gravado);
    // The rule is checked directly first, then through the window's save.
    QCOMPARE(Configuracoes::EmailValido(digitado), valido);
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set EMAILUSU = 'antes@exemplo.com'")}));
    Janela j;
    j->edt_EmailUsuario->setText(digitado);
    QCOMPARE(j->sbt_ConfiguracaoGravarClick(), valido);
    // An invalid address shows one message and stores nothing, so the earlier address stays.
    QCOMPARE(t.textos(), valido ? QStringList() : QStringList{QStringLiteral("Endereço de E-mail Inválido")});
    QCOMPARE(t.m.armazenado(QStringLiteral("EMAILUSU")).toString(), gravado);
}

void TestConfiguracoes::semAlteracaoNadaGrava()
{
    // Any write to the row would be refused and told.
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {CriaExcecao, recusaParametros()}));
    Janela j;
    QVERIFY(j->sbt_ConfiguracaoGravarClick());
    j->sbt_ConfiguracaoSairClick();
    QVERIFY(t.caixa.chamadas().isEmpty());
    // Leaving with nothing changed accepts the dialog without asking.
    QCOMPARE(j->result(), int(QDialog::Accepted));
}

void TestConfiguracoes::gravacaoRecusadaAvisada()
{
    Ferramentas t;
    // Only a change to CABECALHO is refused. The debit change goes in the same save, and neither
    // is stored.
    QVERIFY(t.prepara(QString(), {CriaExcecao, recusaParametros(QStringLiteral("CABECALHO"))}));
    Janela j;
    j->edt_Nome->setText(QStringLiteral("Empresa"));
    j->chb_Debito->click();
    QVERIFY(!j->sbt_ConfiguracaoGravarClick());
    QVERIFY(t.caixa.chamadas().isEmpty());
    // The refusal reaches the data module's messages, not the scripted box.
    QCOMPARE(t.m.mensagens.size(), 1);
    QVERIFY(t.m.mensagens.at(0).texto.contains(QStringLiteral("refused by the test")));
    // Nothing of it was stored, and the dataset shows the stored row.
    QCOMPARE(t.m.armazenado(QStringLiteral("FILTROS")).toString().trimmed(), Padrao);
    QCOMPARE(Parametros().cabecalho(), QStringLiteral("Velmora"));
}

void TestConfiguracoes::emailInvalidoNoSairMantemJanela()
{
    Ferramentas t;
    QVERIFY(t.prepara());
    Janela j;
    j->edt_EmailUsuario->setText(QStringLiteral("sem-arroba"));
    j->edt_Nome->setText(QStringLiteral("Nova"));
    // The box answers yes to the save question. The invalid address then stops the save, and the
    // window stays open with the typed values.
    t.caixa.responde(RespostaSim);
    j->sbt_ConfiguracaoSairClick();
    QCOMPARE(t.textos(), (QStringList{QStringLiteral("Houve(ram) Alteração(ões)\rDeseja Salvar ?"),
                                      QStringLiteral("Endereço de E-mail Inválido")}));
    QVERIFY(j->isVisible());
    QCOMPARE(j->result(), 0);
    QCOMPARE(j->edt_EmailUsuario->text(), QStringLiteral("sem-arroba"));
    QCOMPARE(j->edt_Nome->text(), QStringLiteral("Nova"));
    QCOMPARE(t.m.armazenado(QStringLiteral("CABECALHO")).toString(), QStringLiteral("Velmora"));
}

void TestConfiguracoes::trocaDeIdioma()
{
    Ferramentas t;
    QVERIFY(t.prepara());
    const QString antesCat = t.coluna(QStringLiteral("select CAT_NOME from CATEGORIA where CAT_CODIGO = 0")).join(u'|');
    QCOMPARE(antesCat, QStringLiteral("SEM CATEGORIA"));
    Janela j;
    j->sbt_IdiomaIngles->click();
    QCOMPARE(j->IdiomaEscolhido, QStringLiteral("I"));
    QCOMPARE(j->lbl_IdiomaIngles->text(), QStringLiteral("INGLÊS"));
    QVERIFY(negrito(j->lbl_IdiomaIngles));
    QCOMPARE(j->lbl_IdiomaPortugues->text(), QStringLiteral("Português"));
    QVERIFY(!negrito(j->lbl_IdiomaPortugues));
    t.caixa.responde(RespostaSim);
    j->sbt_ConfiguracaoSairClick();
    QCOMPARE(t.textos(), QStringList{ConfiguracoesTexts::PerguntaIdioma.em(QStringLiteral("P"))});
    QCOMPARE(t.caixa.chamadas().at(0).tipo, 36);
    QCOMPARE(t.m.armazenado(QStringLiteral("IDIOMA")).toString().trimmed(), QStringLiteral("I"));
    QCOMPARE(t.coluna(QStringLiteral("select CAT_NOME from CATEGORIA where CAT_CODIGO = 0")),
             QStringList{QStringLiteral("CATEGORY NOT DEFINED")});
    QCOMPARE(t.coluna(QStringLiteral("select SUB_NOME from SUBCATEGORIA where SUB_CODIGO = 0")),
             QStringList{QStringLiteral("SUBCATEGORY NOT DEFINED")});
    QCOMPARE(j.encerramentos, 1);
    QCOMPARE(j->result(), int(QDialog::Accepted));
}

void TestConfiguracoes::idiomaRecusadoNaoEncerra()
{
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {CriaExcecao, recusaParametros(QStringLiteral("IDIOMA"))}));
    Janela j;
    j->sbt_IdiomaFrances->click();
    t.caixa.responde(RespostaSim);
    j->sbt_ConfiguracaoSairClick();
    // The box shows only the language question, and the refusal goes to the data module's
    // messages. The hook does not run, and the names stay Portuguese.
    QCOMPARE(t.caixa.chamadas().size(), 1);
    QCOMPARE(t.m.mensagens.size(), 1);
    QVERIFY(t.m.mensagens.at(0).texto.contains(QStringLiteral("refused by the test")));
    QCOMPARE(j.encerramentos, 0);
    QCOMPARE(t.m.armazenado(QStringLiteral("IDIOMA")).toString().trimmed(), QStringLiteral("P"));
    QCOMPARE(t.coluna(QStringLiteral("select CAT_NOME from CATEGORIA where CAT_CODIGO = 0")),
             QStringList{QStringLiteral("SEM CATEGORIA")});
    QCOMPARE(t.coluna(QStringLiteral("select SUB_NOME from SUBCATEGORIA where SUB_CODIGO = 0")),
             QStringList{QStringLiteral("SEM SUBCATEGORIA")});
    QCOMPARE(Parametros().idioma(), QStringLiteral("P"));
}

void TestConfiguracoes::mesmoIdiomaNaoPergunta()
{
    Ferramentas t;
    QVERIFY(t.prepara());
    Janela j;
    j->sbt_IdiomaEspanhol->click();
    j->sbt_IdiomaPortugues->click();
    // Moving away from the stored language and back counts as no change: no question and no
    // closing.
    j->sbt_ConfiguracaoSairClick();
    QVERIFY(t.caixa.chamadas().isEmpty());
    QCOMPARE(j.encerramentos, 0);
}

void TestConfiguracoes::logo()
{
    Ferramentas t;
    QVERIFY(t.prepara());
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("minha logo.jpg"));
    const QByteArray bytes = jpeg(Qt::red);
    QVERIFY(escreve(arquivo, bytes));
    QString filtroVisto;
    // The chooser hook returns the file and keeps the filter the window offered.
    TfrmConfiguracoes::DefineEscolhaArquivo([&](QWidget *, const QString &filtro) {
        filtroVisto = filtro;
        return arquivo;
    });
    Janela j;
    j->btn_IncluirLogoMarca->click();
    QVERIFY(filtroVisto.contains(QStringLiteral("*.jpg")));
    // IncluiuImagem S marks a chosen file not yet saved.
    QCOMPARE(j->IncluiuImagem, u'S');
    QCOMPARE(j->ArquivoImagem, arquivo);
    QCOMPARE(j->img_LogoMarca->toolTip(), arquivo);
    QVERIFY(j->btn_VoltaUltimaImagemSalva->isEnabled());
    QVERIFY(j->btn_VoltaImagemPadrao->isEnabled());
    // Back to the stored one: nothing of the file is stored.
    j->btn_VoltaUltimaImagemSalva->click();
    QCOMPARE(j->IncluiuImagem, u'N');
    QVERIFY(!j->btn_VoltaUltimaImagemSalva->isEnabled());
    QVERIFY(!j->btn_VoltaImagemPadrao->isEnabled());
    QVERIFY(j->sbt_ConfiguracaoGravarClick());
    // Going back to the stored logo before saving leaves IMAGUSU null.
    QVERIFY(t.m.armazenado(QStringLiteral("IMAGUSU")).isNull());
    // Chosen again and saved.
    j->btn_IncluirLogoMarca->click();
    QVERIFY(j->sbt_ConfiguracaoGravarClick());
    QCOMPARE(t.m.armazenado(QStringLiteral("IMAGUSU")).toByteArray(), bytes);
    QCOMPARE(t.m.armazenado(QStringLiteral("LOCALIMAGEMUSU")).toString(), arquivo);
    QVERIFY(j->btn_VoltaImagemPadrao->isEnabled());
    // After saving, the flag returns to N; the built-in logo button stays enabled, since a user
    // logo is now stored.
    QCOMPARE(j->IncluiuImagem, u'N');
    // Back to the built-in logo, saved.
    j->btn_VoltaImagemPadrao->click();
    QCOMPARE(j->VoltouImagemPadrao, u'S');
    QVERIFY(j->btn_VoltaUltimaImagemSalva->isEnabled());
    QVERIFY(j->sbt_ConfiguracaoGravarClick());
    // The built-in logo is saved as empty bytes and an empty path.
    QVERIFY(t.m.armazenado(QStringLiteral("IMAGUSU")).toByteArray().isEmpty());
    QCOMPARE(t.m.armazenado(QStringLiteral("LOCALIMAGEMUSU")).toString(), QString());
    QVERIFY(!j->btn_VoltaImagemPadrao->isEnabled());
    QVERIFY(t.caixa.chamadas().isEmpty());
}

void TestConfiguracoes::logoNaoJpegRecusado()
{
    Ferramentas t;
    QVERIFY(t.prepara());
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("figura.jpg"));
    QImage imagem(20, 20, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    QVERIFY(imagem.save(arquivo, "PNG"));  // a PNG under a JPEG name
    TfrmConfiguracoes::DefineEscolhaArquivo([&](QWidget *, const QString &) { return arquivo; });
    Janela j;
    j->btn_IncluirLogoMarca->click();
    QCOMPARE(t.caixa.chamadas().size(), 1);
    // One message, ending with the file's path; the image flag stays N, and a save stores no
    // image.
    QVERIFY(t.caixa.chamadas().at(0).texto.endsWith(arquivo));
    QCOMPARE(j->IncluiuImagem, u'N');
    QVERIFY(!j->btn_VoltaUltimaImagemSalva->isEnabled());
    QVERIFY(j->sbt_ConfiguracaoGravarClick());
    QVERIFY(t.m.armazenado(QStringLiteral("IMAGUSU")).isNull());
}

void TestConfiguracoes::logoRecusadoAvisaPrivilegios()
{
    Ferramentas t;
    // Refusing a change to LOCALIMAGEMUSU makes the logo save fail, and the window shows the
    // administrator message.
    QVERIFY(t.prepara(QString(), {CriaExcecao, recusaParametros(QStringLiteral("LOCALIMAGEMUSU"))}));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("logo.jpeg"));
    QVERIFY(escreve(arquivo, jpeg(Qt::green)));
    TfrmConfiguracoes::DefineEscolhaArquivo([&](QWidget *, const QString &) { return arquivo; });
    Janela j;
    j->btn_IncluirLogoMarca->click();
    QVERIFY(!j->sbt_ConfiguracaoGravarClick());
    QCOMPARE(t.textos(), QStringList{QString::fromUtf8(
                             "É necessário\rprivilégios de Administrador\rpara gravar imagem.")});
    QVERIFY(t.m.armazenado(QStringLiteral("IMAGUSU")).isNull());
    // The settings read afterwards agree with the store: no user image.
    QVERIFY(!Parametros().temImagemUsuario());
}

void TestConfiguracoes::caixaBackupNaoAceitaDigitacao()
{
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set BACKUP = '/guardado'")}));
    Janela j;
    j->edt_LocalBackup->setText(QStringLiteral("/escolhida"));
    // Neither setText nor typed keys change the shown folder; it stays the stored one.
    QTest::keyClicks(j->edt_LocalBackup, QStringLiteral("abc"));
    QCOMPARE(j->edt_LocalBackup->text(), QStringLiteral("/guardado"));
    QVERIFY(j->edt_LocalBackup->isReadOnly());
}

void TestConfiguracoes::pastaBackupEscolhida()
{
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set IDIOMA = 'F'")}));
    QString titulo;
    // The hook records the title shown and returns a chosen folder, which the save stores exactly.
    TfrmConfiguracoes::DefineEscolhaPasta([&](QWidget *, const QString &t) {
        titulo = t;
        return QStringLiteral("/tmp/minhas copias");
    });
    Janela j;
    j->sbt_ProcuraLocalBackup->click();
    QCOMPARE(titulo, QStringLiteral("Sélectionnez l´emplacement pour la sauvegarde"));
    QCOMPARE(j->edt_LocalBackup->text(), QStringLiteral("/tmp/minhas copias"));
    QVERIFY(j->sbt_ConfiguracaoGravarClick());
    QCOMPARE(t.m.armazenado(QStringLiteral("BACKUP")).toString(), QStringLiteral("/tmp/minhas copias"));
}

// The folder chooser's titles whose texts hold a line break: a title bar
// shows one line, the break as a space (not a box glyph).
void TestConfiguracoes::tituloDaPastaNumaLinha_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("E") << "E" << "Seleccione la ubicación para la copia de seguridad";
    QTest::newRow("F") << "F" << "Sélectionnez l´emplacement pour la sauvegarde";
    QTest::newRow("T") << "T" << "Selezionare la posizione per il backup";
}

void TestConfiguracoes::tituloDaPastaNumaLinha()
{
    QFETCH(QString, idioma);
    QFETCH(QString, titulo);
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set IDIOMA = '%1'").arg(idioma)}));
    QString mostrado;
    TfrmConfiguracoes::DefineEscolhaPasta([&](QWidget *, const QString &t) {
        mostrado = t;
        // An empty return is taken as a cancelled choice; only the title is checked.
        return QString();
    });
    Janela j;
    j->sbt_ProcuraLocalBackup->click();
    QCOMPARE(mostrado, titulo);
}

void TestConfiguracoes::codigos_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<QStringList>("mensagens");
    // Each row types digits into the backup folder field. Row names give the outcome, e.g. "0 and
    // 1 ignored" shows that 581047910656 acts like 58479656 once its 0s and 1s are dropped.
    QTest::newRow("list") << "58479653" << "ESCONDEBOTOES" << "S"
                          << QStringList{QString::fromUtf8(ConfiguracoesTexts::Manutencao::Lista)};
    QTest::newRow("buttons") << "58479656" << "ESCONDEBOTOES" << ""
                             << QStringList{QStringLiteral("Mostrar Botões")};
    QTest::newRow("0 and 1 ignored") << "581047910656" << "ESCONDEBOTOES" << ""
                                     << QStringList{QStringLiteral("Mostrar Botões")};
    QTest::newRow("password") << "58479657" << "ESCONDESENHA" << "S" << QStringList{QStringLiteral("Esconder Senha")};
    QTest::newRow("renumbering") << "58479658" << "CORRIGE_SEQUENCIAL" << "S"
                                 << QStringList{QStringLiteral("Mostrar Corrigir Sequencial")};
    QTest::newRow("eighth digit without action, then afresh")
        << "5847965458479657" << "ESCONDESENHA" << "S" << QStringList{QStringLiteral("Esconder Senha")};
    QTest::newRow("prefix broken") << "558479657" << "ESCONDESENHA" << "N" << QStringList();
    QTest::newRow("site without the main window") << "58479655" << "MOSTRASITE" << "S" << QStringList();
}

void TestConfiguracoes::codigos()
{
    QFETCH(QString, teclas);
    QFETCH(QString, coluna);
    QFETCH(QString, gravado);
    QFETCH(QStringList, mensagens);
    Ferramentas t;
    // Known starting values for the four columns, so each row can check what its code stored.
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set ESCONDEBOTOES = 'S', ESCONDESENHA = 'N', "
                                                 "CORRIGE_SEQUENCIAL = 'N', MOSTRASITE = 'S'")}));
    Janela j;
    QTest::keyClicks(j->edt_LocalBackup, teclas);
    QCOMPARE(t.textos(), mensagens);
    for (const ChamadaCaixaMensagem &c : t.caixa.chamadas())
        QCOMPARE(c.titulo, QStringLiteral("Atenção"));
    QCOMPARE(t.m.armazenado(coluna).toString(), gravado);
    // After any sequence, the typed digits are cleared.
    QCOMPARE(j->CodigoDigitado(), QString());
}

void TestConfiguracoes::codigosSoDoAdministrador()
{
    Ferramentas t;
    QVERIFY(t.prepara());
    Usuario comum;
    comum.id = 7;
    comum.login = QStringLiteral("comum");
    // A session for an ordinary user allowed only Configuracoes: the same code shows nothing and
    // stores nothing.
    Sessao::inicia(comum, {QStringLiteral("Configuracoes")});
    {
        Janela j;
        QTest::keyClicks(j->edt_LocalBackup, QStringLiteral("58479657"));
        QVERIFY(t.caixa.chamadas().isEmpty());
        QVERIFY(t.m.armazenado(QStringLiteral("ESCONDESENHA")).toString() != QStringLiteral("S"));
    }
    Usuario admin;
    admin.id = 1;
    admin.login = QStringLiteral("adm");
    admin.privilegiado = true;
    // A privileged session: now the code works.
    Sessao::inicia(admin, {});
    Janela j;
    QTest::keyClicks(j->edt_LocalBackup, QStringLiteral("58479657"));
    QCOMPARE(t.textos(), QStringList{QStringLiteral("Esconder Senha")});
    QCOMPARE(t.m.armazenado(QStringLiteral("ESCONDESENHA")).toString(), QStringLiteral("S"));
}

void TestConfiguracoes::codigoDaInstalacao()
{
    Ferramentas t;
    // With CodigoManutencao in krv.ini, the default code does nothing, while 2345678 followed by 7
    // gives the same action as 58479657.
    QVERIFY(t.prepara(QStringLiteral("CodigoManutencao=2345678")));
    Janela j;
    QTest::keyClicks(j->edt_LocalBackup, QStringLiteral("58479657"));
    QVERIFY(t.caixa.chamadas().isEmpty());
    QTest::keyClicks(j->edt_LocalBackup, QStringLiteral("23456787"));
    QCOMPARE(t.textos(), QStringList{QStringLiteral("Esconder Senha")});
}

void TestConfiguracoes::textosPorIdioma()
{
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set IDIOMA = 'F'")}));
    Janela j;
    // French texts, loaded because the window opens with IDIOMA F stored.
    QCOMPARE(j->windowTitle(), QStringLiteral("Paramètres"));
    QCOMPARE(j->sbt_ConfiguracaoGravar->text(), QStringLiteral("Enregister"));
    QCOMPARE(j->chb_Baixados->text(), QStringLiteral("Payé/Reçu"));
    QCOMPARE(j->rb_DataEfetivacao->text(), QStringLiteral("Effet"));
    QCOMPARE(j->gb_Idioma->title(), QStringLiteral(" Langues "));
    QCOMPARE(j->lbl_IdiomaFrances->text(), QStringLiteral("FRANÇAIS"));
    QCOMPARE(j->lbl_IdiomaPortugues->text(), QStringLiteral("Portugais"));
    QCOMPARE(j->cbo_MovimentoDebCre->itemText(0), QStringLiteral("DÉBIT"));
}

QTEST_MAIN(TestConfiguracoes)
#include "tst_configuracoes.moc"
