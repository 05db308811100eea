// Saves pictures of the register windows and the lookup dialog over a fresh
// database, in the languages given (default P and F), into the folder given
// by KRV_TELAS (default /tmp/krv-telas): a look at them as a user sees them.
// Not a test; run by hand.

#include "cadastroteste.h"

#include "core/frmcadastro.h"
#include "core/frmpesquisa.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Builds a fresh database with entries and two more accounts, then, for each language given, saves
// pictures of the account, category and subcategory registers and of the lookup dialog. Each
// register is shown while browsing, while altering the row with code 5, and in search mode with
// "ANC" typed, and it is freed before the lookup dialog is prepared over the data module's lookup
// dataset. Before each grab, salva processes pending events so the widget shows its latest state;
// a failed save only warns. Files are named from the register prefix in lower case and the
// language, as "cadastro-<prefix>-P-altera.png".
void salva(QWidget *w, const QString &pasta, const QString &nome)
{
    QApplication::processEvents();
    const QString arquivo = pasta + QLatin1Char('/') + nome + QStringLiteral(".png");
    if (!w->grab().save(arquivo))
        qWarning("could not save %s", qPrintable(arquivo));
    else
        qInfo("%s", qPrintable(arquivo));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = qEnvironmentVariable("KRV_TELAS", QStringLiteral("/tmp/krv-telas"));
    QDir().mkpath(pasta);
    // Every argument after the program name is one language code.
    QStringList idiomas = app.arguments().mid(1);
    if (idiomas.isEmpty())
        idiomas = {QStringLiteral("P"), QStringLiteral("F")};

    CadastroTeste c;
    if (!c.criaComLancamentos())
        return 1;
    c.insere(TipoCadastro::Conta, 11, QStringLiteral("CAIXA DA LOJA"), QStringLiteral("DINHEIRO EM ESPECIE"));
    c.insere(TipoCadastro::Conta, 12, QStringLiteral("CARTAO DE CREDITO"));
    // The two accounts are inserted after the database is built, so the datasets are opened again
    // to include them.
    c.abreDados();
    CaixaMensagemRoteirizada caixa;

    for (const QString &idioma : idiomas) {
        IdiomaAtual = idioma;
        for (TipoCadastro tipo : {TipoCadastro::Conta, TipoCadastro::Categoria, TipoCadastro::SubCategoria}) {
            // The same base name is used for the register pictures and for the lookup picture of
            // one register.
            const QString base = QString::fromLatin1(Diferencas(tipo).prefixo).toLower() + QLatin1Char('-') + idioma;
            TfrmCadastro *f = AbreCadastro(tipo, nullptr, false);
            salva(f, pasta, QStringLiteral("cadastro-") + base);
            // Moving the dataset to code 5 puts that row in the fields before Editar, so the alter
            // picture shows that row.
            c.dados(tipo)->locate(QLatin1String(Diferencas(tipo).campoCodigo), 5);
            f->sbt_Editar->click();
            salva(f, pasta, QStringLiteral("cadastro-") + base + QStringLiteral("-altera"));
            // Cancel returns to browsing first, so Pesquisar starts from the normal tool bar
            // state.
            f->sbt_Cancelar->click();
            f->sbt_Pesquisar->click();
            f->edt_NomePesquisa->setText(QStringLiteral("ANC"));
            salva(f, pasta, QStringLiteral("cadastro-") + base + QStringLiteral("-pesquisa"));
            f->sbt_Cancelar->click();
            f->sbt_Sair->click();
            // The window was opened without modality or parent, so it is freed here before the
            // next register opens.
            delete f;

            // The lookup reads the origin from this global, so it is set to the register's origin
            // before prepara.
            OrigemPesquisa = QLatin1String(Diferencas(tipo).origem);
            QWidget chamador;
            QLineEdit destino(&chamador);
            TfrmPesquisa d(&chamador);
            d.prepara(&chamador, &destino, c.m.dm->cds_Pesquisa, QStringLiteral("Pesquisa"), TipoPesquisa(tipo),
                      nullptr);
            d.show();
            salva(&d, pasta, QStringLiteral("pesquisa-") + base);
            d.hide();
        }
    }
    return 0;
}
