// Saves pictures of the period query window with its entry editor open
// (a change and a new entry with instalments) and of its delete dialog, in
// Portuguese, English and French: telas_consultaperiodo_editor [folder]
#include "tests/periodquery/edicaoteste.h"

#include "periodquery/frmmovimentoexcluiperiodo.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    CaixaMensagemRoteirizada caixa;
    // Each language gets its own EdicaoTeste, so every round starts from a fresh book with entries
    // 3 to 6 listed.
    for (const QString &idioma : {QStringLiteral("P"), QStringLiteral("I"), QStringLiteral("F")}) {
        EdicaoTeste t;
        if (!t.prepara(idioma))
            return 1;
        TfrmMovimentoConsultaPeriodo *j = t.j;
        // Entry 4 is made current, so Editar loads it into the editor for the first picture.
        t.vaiPara(4);
        j->sbt_MovimentoEditarClick();
        QCoreApplication::processEvents();
        j->grab().save(pasta + QStringLiteral("/consultaperiodo-editor-altera-%1.png").arg(idioma));
        // Cancelar is fired through its clicked signal to leave the editor before Incluir opens a
        // new entry.
        emit j->sbt_MovimentoCancelar->clicked(false);
        j->sbt_MovimentoIncluirClick();
        // Twelve instalments on category 7 and subcategory 3; the amounts are typed with dot
        // thousands and comma decimals in every language.
        j->edt_MovimentoParcelas->setText(QStringLiteral("12"));
        j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
        j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
        j->edt_MovimentoDescricao->setText(QStringLiteral("ALUGUEL DA LOJA DO CENTRO"));
        j->edt_MovimentoValorPrevisto->setText(QStringLiteral("1.250,00"));
        j->edt_MovimentoValorRealizado->setText(QStringLiteral("1.250,00"));
        QCoreApplication::processEvents();
        j->grab().save(pasta + QStringLiteral("/consultaperiodo-editor-inclui-%1.png").arg(idioma));
        emit j->sbt_MovimentoCancelar->clicked(false);
        // The delete dialog is parented to the window and shown without exec, so the loop goes on;
        // it is deleted by hand once its picture is saved.
        auto *d = new TfrmMovimentoExcluiPeriodo(j);
        d->show();
        QCoreApplication::processEvents();
        d->grab().save(pasta + QStringLiteral("/consultaperiodo-exclui-%1.png").arg(idioma));
        delete d;
    }
    return 0;
}
