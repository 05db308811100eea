#include "entries/leitorofx.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace LeitorOFX {

namespace {

// Windows-1252 in 0x80..0x9F; the five bytes it leaves undefined keep their
// own code point, as Windows reads them.
constexpr char16_t Cp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString deCp1252(const QByteArray &bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    QChar *d = s.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *d++ = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252[b - 0x80]) : QChar(char16_t(b));
    }
    return s;
}

// The character set the header names: true for ISO-8859-1, false for
// Windows-1252 (also when it names none or another one).
bool cabecalhoLatin1(const QByteArray &bytes)
{
    const QByteArray inicio = bytes.left(4096);
    QString nome;
    if (inicio.trimmed().startsWith("<?xml")) {
        const int fim = inicio.indexOf("?>");
        static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const auto m = encoding.match(QString::fromLatin1(inicio.left(fim < 0 ? inicio.size() : fim)));
        if (m.hasMatch())
            nome = m.captured(1);
    } else {
        // The SGML header: the lines before the first tag.
        const int tag = inicio.indexOf('<');
        const QString cabecalho = QString::fromLatin1(inicio.left(tag < 0 ? inicio.size() : tag));
        static const QRegularExpression charset(QStringLiteral("CHARSET\\s*:\\s*([^\\r\\n]*)"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = charset.match(cabecalho);
        if (m.hasMatch())
            nome = m.captured(1);
    }
    nome = nome.trimmed().toUpper().remove(QLatin1Char(' '));
    return nome == QLatin1String("ISO-8859-1") || nome == QLatin1String("ISO8859-1")
           || nome == QLatin1String("8859-1") || nome == QLatin1String("LATIN1")
           || nome == QLatin1String("LATIN-1");
}

bool quebraLinha(const QString &s, int &i)
{
    // At a line end: steps over it (CR LF counts once) and says so.
    if (s.at(i) == u'\r') {
        if (i + 1 < s.size() && s.at(i + 1) == u'\n')
            ++i;
        return true;
    }
    return s.at(i) == u'\n';
}

bool caractereDeNome(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.'
           || u == u'_' || u == u'-' || u == u':';
}

// A value as its line holds it: line breaks and tabs become spaces (a line
// cannot hold them). The ends are left as they are: the memo takes its
// characters before it trims them.
QString valorDeLinha(QString v)
{
    for (QChar &c : v)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return v;
}

// A control character becomes a blank: no description, report or sheet
// gets one. Line ends and tabs stay for the line form. Characters no text
// may hold (U+FFFE, U+FFFF, a surrogate left alone) go the same way.
void tiraControles(QString &texto)
{
    const qsizetype n = texto.size();
    QChar *c = texto.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u == u'\r' || u == u'\n' || u == u'\t')
            continue;
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xFFFE || u == 0xFFFF) {
            c[i] = u' ';
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(c[i + 1].unicode())) {
            ++i;
        } else if (QChar::isSurrogate(u)) {
            c[i] = u' ';
        }
    }
}

// The UTF-16 or UTF-32 a file is written in: by its byte-order mark, or,
// without one, by the zero bytes beside the first character (every form of
// OFX starts with a plain ASCII character). Nothing for a file of bytes.
std::optional<QStringConverter::Encoding> codificacaoLarga(const QByteArray &bytes)
{
    if (const auto bom = QStringConverter::encodingForData(bytes);
        bom && *bom != QStringConverter::Utf8)
        return bom;
    if (bytes.size() >= 4 && bytes.at(0) != 0 && bytes.at(1) == 0 && bytes.at(2) == 0 && bytes.at(3) == 0)
        return QStringConverter::Utf32LE;
    if (bytes.size() >= 4 && bytes.at(0) == 0 && bytes.at(1) == 0 && bytes.at(2) == 0 && bytes.at(3) != 0)
        return QStringConverter::Utf32BE;
    if (bytes.size() >= 2 && bytes.at(0) != 0 && bytes.at(1) == 0)
        return QStringConverter::Utf16LE;
    if (bytes.size() >= 2 && bytes.at(0) == 0 && bytes.at(1) != 0)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// &amp; &lt; &gt; of an SGML value; any other '&' stays as it is.
QString decodificaEntidades(const QString &v)
{
    if (!v.contains(QLatin1Char('&')))
        return v;
    QString r;
    r.reserve(v.size());
    for (int i = 0; i < v.size(); ++i) {
        if (v.at(i) == u'&') {
            const QStringView resto = QStringView(v).mid(i);
            if (resto.startsWith(u"&amp;")) {
                r += u'&';
                i += 4;
                continue;
            }
            if (resto.startsWith(u"&lt;")) {
                r += u'<';
                i += 3;
                continue;
            }
            if (resto.startsWith(u"&gt;")) {
                r += u'>';
                i += 3;
                continue;
            }
        }
        r += v.at(i);
    }
    return r;
}

bool formaSgml(const QString &s, QList<LinhaTag> *linhas, int *linhaErro)
{
    const int n = int(s.size());
    int linha = 1;
    int aberta = -1;  // the opening tag whose value gathers the text
    QString valor;
    const auto fechaValor = [&] {
        if (aberta >= 0)
            (*linhas)[aberta].valor = decodificaEntidades(valorDeLinha(valor));
        aberta = -1;
        valor.clear();
    };
    const auto falha = [&](int l) {
        *linhaErro = l;
        return false;
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if (c != u'<') {
            if (quebraLinha(s, i)) {
                ++linha;
                if (aberta >= 0)
                    valor += u' ';
            } else if (aberta >= 0) {
                valor += c;
            }
            continue;
        }
        const int linhaTag = linha;
        if (i + 1 < n && (s.at(i + 1) == u'!' || s.at(i + 1) == u'?')) {
            // A comment or a processing instruction: passed over.
            int j = i + 2;
            while (j < n && s.at(j) != u'>') {
                if (quebraLinha(s, j))
                    ++linha;
                ++j;
            }
            if (j >= n)
                return falha(linhaTag);
            fechaValor();
            i = j;
            continue;
        }
        int j = i + 1;
        const bool fecha = j < n && s.at(j) == u'/';
        if (fecha)
            ++j;
        int k = j;
        while (k < n && caractereDeNome(s.at(k)))
            ++k;
        if (k == j && !fecha) {
            // A '<' that starts no tag is text.
            if (aberta >= 0)
                valor += c;
            continue;
        }
        if (k == j || k >= n || s.at(k) != u'>')
            return falha(linhaTag);  // cut off, or no tag
        fechaValor();
        linhas->append({s.mid(j, k - j), QString(), linhaTag, fecha});
        if (!fecha)
            aberta = int(linhas->size()) - 1;
        i = k;
    }
    fechaValor();
    return true;
}

bool formaXml(const QString &s, QList<LinhaTag> *linhas, int *linhaErro)
{
    QXmlStreamReader r(s);
    int aberta = -1;
    QString valor;
    const auto fechaValor = [&] {
        if (aberta >= 0)
            (*linhas)[aberta].valor = valorDeLinha(valor);
        aberta = -1;
        valor.clear();
    };
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            fechaValor();
            linhas->append({r.name().toString(), QString(), int(r.lineNumber()), false});
            aberta = int(linhas->size()) - 1;
            break;
        case QXmlStreamReader::EndElement:
            fechaValor();
            linhas->append({r.name().toString(), QString(), int(r.lineNumber()), true});
            break;
        case QXmlStreamReader::Characters:
            if (aberta >= 0)
                valor += r.text();
            break;
        default:
            break;
        }
    }
    if (r.hasError()) {
        *linhaErro = qMax(1, int(r.lineNumber()));
        return false;
    }
    fechaValor();
    return true;
}

bool soDigitos(QStringView v)
{
    for (const QChar c : v)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString Texto(const QByteArray &bytes)
{
    QString texto;
    if (const auto larga = codificacaoLarga(bytes)) {
        // Characters cut off by the end of the file come out as U+FFFD.
        QStringDecoder decodificador(*larga, QStringDecoder::Flag::Stateless);
        texto = decodificador.decode(bytes);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        texto = utf8.decode(bytes);
        if (utf8.hasError())
            texto = cabecalhoLatin1(bytes) ? QString::fromLatin1(bytes) : deCp1252(bytes);
    }
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    tiraControles(texto);
    return texto;
}

bool FormaDeLinhas(const QString &texto, QList<LinhaTag> *linhas, int *linhaErro)
{
    linhas->clear();
    *linhaErro = 0;
    int inicio = 0;
    int linhasAntes = 0;
    while (inicio < texto.size() && texto.at(inicio).isSpace()) {
        if (quebraLinha(texto, inicio))
            ++linhasAntes;
        ++inicio;
    }
    if (!QStringView(texto).mid(inicio).startsWith(u"<?xml"))
        return formaSgml(texto, linhas, linhaErro);
    // The XML reader counts from its own start: blank lines before the
    // declaration are the file's lines too.
    const bool ok = formaXml(texto.mid(inicio), linhas, linhaErro);
    if (!ok)
        *linhaErro += linhasAntes;
    for (LinhaTag &l : *linhas)
        l.linha += linhasAntes;
    return ok;
}

QDate LeData(const QString &valorDaLinha)
{
    const QStringView d = QStringView(valorDaLinha).trimmed().left(8);
    if (d.size() != 8 || !soDigitos(d))
        return QDate();
    return QDate(d.left(4).toInt(), d.mid(4, 2).toInt(), d.mid(6, 2).toInt());
}

std::optional<Valor> LeValor(const QString &valorDaLinha)
{
    // The line's own rules: a minus right after the tag makes the debit and
    // goes, the first point becomes the comma, 12 characters are read.
    QString linha = valorDaLinha.trimmed();
    Valor v;
    v.debitoCredito = QStringLiteral("C");
    if (linha.startsWith(QLatin1Char('-'))) {
        v.debitoCredito = QStringLiteral("D");
        linha.remove(0, 1);
    }
    const int ponto = int(linha.indexOf(QLatin1Char('.')));
    if (ponto >= 0)
        linha[ponto] = QLatin1Char(',');
    // What lies beyond the 12 characters would be cut off unseen.
    if (!QStringView(linha).mid(CaracteresValor).trimmed().isEmpty())
        return std::nullopt;
    QStringView t = QStringView(linha).left(CaracteresValor).trimmed();
    if (t.startsWith(u'+'))
        t = t.mid(1);
    const qsizetype virgula = t.indexOf(u',');
    const QStringView inteiros = virgula < 0 ? t : t.left(virgula);
    const QStringView decimais = virgula < 0 ? QStringView() : t.mid(virgula + 1);
    if ((inteiros.isEmpty() && decimais.isEmpty()) || decimais.size() > 2 || !soDigitos(inteiros)
        || !soDigitos(decimais))
        return std::nullopt;
    // At most 12 digits: no overflow of the cents.
    const qint64 unidades = inteiros.isEmpty() ? 0 : inteiros.toLongLong();
    qint64 centavos = decimais.isEmpty() ? 0 : decimais.toLongLong();
    if (decimais.size() == 1)
        centavos *= 10;
    v.valor = Money::fromCents(unidades * 100 + centavos);
    return v;
}

QString LeMemo(const QString &valorDaLinha)
{
    QString memo = valorDaLinha.left(CaracteresMemoLidos).trimmed();
    for (QChar &c : memo)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return memo.left(CaracteresMemo);
}

Leitura Le(const QByteArray &bytes)
{
    Leitura r;
    if (bytes.size() > TamanhoMaximo) {
        r.falha = Leitura::Falha::Grande;
        return r;
    }
    const auto falha = [&r](int linha) {
        r.transacoes.clear();
        r.falha = Leitura::Falha::Linha;
        r.linha = linha;
        return r;
    };
    QList<LinhaTag> linhas;
    int linhaErro = 0;
    if (!FormaDeLinhas(Texto(bytes), &linhas, &linhaErro))
        return falha(linhaErro);

    QDate data;
    std::optional<Valor> valor;
    // The transaction in progress: whether it had a memo, and its name.
    bool emTransacao = false;
    bool temMemo = false;
    QString nome;
    int linhaNome = 0;
    const auto linhaDaLista = [&](const QString &memo, int linha) -> bool {
        if (memo.isEmpty() || !data.isValid() || !valor)
            return false;
        r.transacoes.append({data, memo, valor->valor, valor->debitoCredito});
        return true;
    };
    // The end of a transaction: its NAME stands for a missing MEMO.
    const auto fimTransacao = [&]() -> bool {
        const bool usaNome = emTransacao && !temMemo && linhaNome > 0;
        const QString memo = LeMemo(nome);
        const int linha = linhaNome;
        emTransacao = false;
        temMemo = false;
        nome.clear();
        linhaNome = 0;
        return !usaNome || linhaDaLista(memo, linha);
    };
    for (const LinhaTag &l : std::as_const(linhas)) {
        if (l.tag == QLatin1String("STMTTRN")) {
            const int linhaFim = linhaNome;
            if (!fimTransacao())
                return falha(linhaFim);
            emTransacao = !l.fecha;
            continue;
        }
        if (l.fecha)
            continue;
        if (l.tag == QLatin1String("DTPOSTED")) {
            data = LeData(l.valor);
            if (!data.isValid())
                return falha(l.linha);
        } else if (l.tag == QLatin1String("TRNAMT")) {
            valor = LeValor(l.valor);
            if (!valor)
                return falha(l.linha);
        } else if (l.tag == QLatin1String("MEMO")) {
            temMemo = true;
            if (!linhaDaLista(LeMemo(l.valor), l.linha))
                return falha(l.linha);
        } else if (l.tag == QLatin1String("NAME") && emTransacao) {
            nome = l.valor;
            linhaNome = l.linha;
        }
    }
    const int linhaFim = linhaNome;
    if (!fimTransacao())
        return falha(linhaFim);
    return r;
}

} // namespace LeitorOFX
