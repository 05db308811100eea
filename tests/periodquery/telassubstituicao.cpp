// Saves pictures of the period query window with its replace panel open
// over the small book of entries, in Portuguese and in English: the
// description option, the account option and the debit/credit option.
// telas_substituicaoperiodo [folder]
#include "tests/periodquery/edicaoteste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    CaixaMensagemRoteirizada caixa;
    for (const QString &idioma : {QStringLiteral("P"), QStringLiteral("I")}) {
        EdicaoTeste t;
        if (!t.prepara(idioma))
            return 1;
        TfrmMovimentoConsultaPeriodo *j = t.j;
        // The replace panel is opened once per language, and each view below changes the option
        // inside that open panel.
        j->sbt_SubstituiDescricaoClick();
        // One picture: the option's radio, the file suffix, and optionally a search field and a
        // replacement field with the texts put in them.
        struct Vista
        {
            const char *radio, *sufixo, *edit, *texto, *por, *textoPor;
        };
        // The date and debit/credit views carry null field names, so only their radio is clicked.
        const Vista vistas[] = {
            {"rb_DescricaoSubstituir", "descricao", "edt_DescricaoSubstituir", "ALUGUEL", "edt_DescricaoSubstituirPor",
             "ALUGUEL NOVO"},
            {"rb_ContaSubstituir", "conta", "edt_ContaSubstituir", "3", "edt_ContaSubstituirPor", "5"},
            {"rb_DataSubstituir", "data", nullptr, nullptr, nullptr, nullptr},
            {"rb_DebitoCreditoSubstituir", "debitocredito", nullptr, nullptr, nullptr, nullptr},
        };
        for (const Vista &v : vistas) {
            j->findChild<QRadioButton *>(QLatin1String(v.radio))->click();
            if (v.edit) {
                j->findChild<QLineEdit *>(QLatin1String(v.edit))->setText(QString::fromUtf8(v.texto));
                j->findChild<QLineEdit *>(QLatin1String(v.por))->setText(QString::fromUtf8(v.textoPor));
            }
            // Pending events run before grab, so the picture shows the option's fields after the
            // click.
            QApplication::processEvents();
            // Saved as i21r-<suffix>-<language>.png in the folder from the command line, /tmp by
            // default.
            j->grab().save(pasta + QStringLiteral("/i21r-%1-%2.png").arg(QLatin1String(v.sufixo), idioma));
        }
        // The description option is chosen again for the last picture, which is named without a
        // suffix.
        j->findChild<QRadioButton *>(QStringLiteral("rb_DescricaoSubstituir"))->click();
        QApplication::processEvents();
        j->grab().save(pasta + QStringLiteral("/i21r-%1.png").arg(idioma));
    }
    return 0;
}
