/*
 * Reads workbook files, .xlsx packages and .xls compound files, and gives the first column of a
 * chosen sheet. LibroExcel's constructor checks the file's size and first bytes and builds a
 * Formato. FormatoXlsx follows the package's relationships to the workbook, its sheets and the
 * shared texts. FormatoXls checks the compound file with LeerCompuestoXls before FreeXL opens it.
 * Each Formato::Leer fills a Hoja, which keeps the used range and only the leftmost column's
 * texts, and LibroExcel caches the last sheet read. Any limit passed or damage found throws
 * ErrorLibro with the path, the kind of failure and a detail.
 */
#include "brackets/LibroExcel.h"

#include "brackets/CompuestoXls.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QXmlStreamReader>

#include <freexl.h>
#include <quazip.h>
#include <quazipfile.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace zeplar {

namespace {

// The bytes one text may take in a part: ten per character covers the longest
// way of writing one (&#x10FFFF;).
constexpr qint64 kBytesTexto = 10 * qint64(LibroExcel::kLargoCelda);

// A column's letters: 0 is A, 26 is AA.
QString LetrasColumna(qint32 columna)
{
    // Column letters are counted in bijective base 26. For column 27, resto 28 gives 'B'
    // ((28-1)%26 = 1), then resto 1 gives 'A', so the result is "AB".
    QString letras;
    for (qint32 resto = columna + 1; resto > 0; resto = (resto - 1) / 26)
        letras.prepend(QChar(u'A' + (resto - 1) % 26));
    return letras;
}

QString NombreCelda(qint32 fila, qint32 columna)
{
    // Negative places are named as 0. The row is widened to qint64 before its +1, so a row at
    // qint32's maximum cannot overflow.
    return LetrasColumna(std::max(columna, 0)) + QString::number(qint64(std::max(fila, 0)) + 1);
}

// The used range of a sheet and the cells of its first column, by row (from 0).
// Without a declared range the range is that of the cells, and the cells kept
// are those of the leftmost column met so far.
struct Hoja {
    qint32 primeraFila = 0;
    // The last row starts below the first, so an empty sheet has 0 rows.
    qint32 ultimaFila = -1;
    qint32 primeraColumna = 0;
    bool conRango = false;
    // -1 while no column has been chosen yet.
    qint32 columnaGuardada = -1;
    QMap<qint32, QString> celdas;

    qint32 Filas() const { return ultimaFila < primeraFila ? 0 : ultimaFila - primeraFila + 1; }

    void PonerRango(qint32 fila1, qint32 columna1, qint32 fila2, qint32 columna2)
    {
        // A declared range fixes the rows and the column kept, with its corners in either order.
        // Texts already kept from another column are dropped, and from then on Poner keeps only
        // cells of this column.
        conRango = true;
        primeraFila = std::min(fila1, fila2);
        ultimaFila = std::max(fila1, fila2);
        primeraColumna = std::min(columna1, columna2);
        if (columnaGuardada != primeraColumna)
            celdas.clear();
        columnaGuardada = primeraColumna;
    }

    void Poner(qint32 fila, qint32 columna, const QString& texto)
    {
        // Without a declared range, the first cell seeds the range and each later cell widens the
        // rows. A cell left of the kept column restarts the kept texts there. For example, B2 then
        // A5 keeps only A5, with rows 1 to 4.
        if (!conRango) {
            if (celdas.isEmpty() && columnaGuardada < 0) {
                primeraFila = ultimaFila = fila;
                primeraColumna = columna;
            }
            primeraFila = std::min(primeraFila, fila);
            ultimaFila = std::max(ultimaFila, fila);
            if (columnaGuardada < 0 || columna < columnaGuardada) {
                celdas.clear();
                columnaGuardada = primeraColumna = columna;
            }
        }
        if (columna == columnaGuardada)
            celdas.insert(fila, texto);
    }

    QStringList PrimeraColumna() const
    {
        QStringList textos;
        // One entry per row of the range, empty where the kept column has no text, so each entry's
        // position is its row.
        textos.reserve(Filas());
        for (qint32 fila = primeraFila; fila <= ultimaFila; ++fila)
            textos.append(celdas.value(fila));
        return textos;
    }
};

// A number as its plain text: 12, 3.5, no exponent noise of the binary form.
QString TextoNumero(double numero)
{
    // Fifteen significant digits: a cell stored as 0.30000000000000004 reads "0.3", and 12.0 reads
    // "12".
    return QString::number(numero, 'g', 15);
}

} // namespace

// what() carries the path and the detail; the kind and the limit are kept apart from that text.
ErrorLibro::ErrorLibro(const QString& ruta, FalloLibro fallo, const QString& detalle, qint64 limite)
    : std::runtime_error((ruta + QStringLiteral(": ") + detalle).toStdString()), ruta_(ruta), fallo_(fallo),
      detalle_(detalle), limite_(limite)
{
}

// What each kind of file says of its sheets.
class LibroExcel::Formato {
public:
    explicit Formato(const QString& ruta) : ruta_(ruta) {}
    virtual ~Formato() = default;
    virtual QStringList Hojas() const = 0;
    virtual qsizetype HojaActiva() const = 0;
    virtual Hoja Leer(qsizetype indice) = 0;

protected:
    // Never returns; the switch statements below rely on this to end each failing case.
    [[noreturn]] void Fallar(FalloLibro fallo, const QString& detalle = {}, qint64 limite = 0) const
    {
        throw ErrorLibro(ruta_, fallo, detalle, limite);
    }

    // Stops a sheet that reaches past the last cell a sheet has.
    void DentroDeHoja(const QString& hoja, qint64 fila, qint64 columna) const
    {
        // The cell named in the detail is clamped to values that fit qint32 before NombreCelda
        // names it.
        if (fila >= kFilasHoja || columna >= kColumnasHoja)
            Fallar(FalloLibro::FueraDeHoja,
                   hoja + QLatin1Char('!') +
                       NombreCelda(qint32(std::min<qint64>(fila, std::numeric_limits<qint32>::max() - 1)),
                                   qint32(std::min<qint64>(columna, kColumnasHoja))));
    }

    void DentroDeCelda(const QString& lugar, qsizetype largo) const
    {
        // A text of exactly kLargoCelda characters passes; the detail is the cell's place and the
        // limit is the length allowed.
        if (largo > kLargoCelda)
            Fallar(FalloLibro::CeldaGrande, lugar, kLargoCelda);
    }

    QString ruta_;
};

namespace {

// A part of the package as the XML reader takes it: no more than kBytesParte
// bytes in all, and no run of more than kBytesTexto bytes without a "<" (a
// text or tag longer than any cell may hold). Past either it reads as ended,
// and tells which was passed.
class ParteAcotada : public QIODevice {
public:
    enum class Exceso { Ninguno, Parte, Texto };

    // Opened at once, so the XML reader can read from it as soon as it is set as its device.
    explicit ParteAcotada(QIODevice& origen) : origen_(origen) { open(QIODevice::ReadOnly); }
    Exceso exceso() const { return exceso_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* datos, qint64 maximo) override
    {
        // Once a bound has been passed, every later read returns -1, and Terminar reports which
        // bound it was.
        if (exceso_ != Exceso::Ninguno)
            return -1;
        const qint64 leidos = origen_.read(datos, maximo);
        if (leidos <= 0)
            return leidos;
        total_ += leidos;
        // The total counts the bytes actually unpacked, so it is checked even after the declared
        // size passed in Abrir.
        if (total_ > LibroExcel::kBytesParte) {
            exceso_ = Exceso::Parte;
            return -1;
        }
        const char* resto = datos;
        qint64 quedan = leidos;
        // For each '<' in the chunk, the bytes before it are added to the run carried from earlier
        // chunks. A run over kBytesTexto stops the scan; otherwise the run restarts after the '<'.
        // The bytes after the last '<' carry on, and after a break they push the run past the
        // bound. For example, a carried run of 5 and the chunk "ab<cd" reset the run, which ends
        // at 2.
        while (const void* etiqueta = std::memchr(resto, '<', size_t(quedan))) {
            const qint64 hasta = static_cast<const char*>(etiqueta) - resto;
            if (sinEtiqueta_ + hasta > kBytesTexto)
                break;
            sinEtiqueta_ = 0;
            resto += hasta + 1;
            quedan -= hasta + 1;
        }
        sinEtiqueta_ += quedan;
        if (sinEtiqueta_ > kBytesTexto) {
            exceso_ = Exceso::Texto;
            return -1;
        }
        // The bytes are passed on whole; they are only counted.
        return leidos;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& origen_;
    qint64 total_ = 0;
    qint64 sinEtiqueta_ = 0;
    Exceso exceso_ = Exceso::Ninguno;
};

// One part of the package open for reading as XML through its bounds.
struct ParteAbierta {
    // archivo is declared first, so it is built before the bounded device that reads it and
    // destroyed after it.
    explicit ParteAbierta(QuaZip* zip) : archivo(zip), acotada(archivo) {}
    QuaZipFile archivo;
    ParteAcotada acotada;
    QXmlStreamReader xml;
};

// An .xlsx package: the workbook part named by the package's relationships, its
// sheets in order with their parts, the active tab and the shared texts.
class FormatoXlsx : public LibroExcel::Formato {
public:
    // The order matters. The root relationships name the workbook part, and the workbook's own
    // relationships name its sheets' parts and the shared texts. The shared texts are read before
    // any sheet, so "s" cells can be resolved.
    explicit FormatoXlsx(const QString& ruta) : Formato(ruta), zip_(ruta)
    {
        if (!zip_.open(QuaZip::mdUnzip))
            Fallar(FalloLibro::Danado, QStringLiteral("zip %1").arg(zip_.getZipError()));
        const QString cuaderno = Destino(QString(), Relaciones(QStringLiteral("_rels/.rels")), QStringLiteral("/officeDocument"));
        // setCurrentFile here only checks that the named workbook part exists.
        if (cuaderno.isEmpty() || !zip_.setCurrentFile(cuaderno))
            Fallar(FalloLibro::NoEsLibro);
        // For example, the part "xl/workbook.xml" gives the folder "xl/", the name "workbook.xml"
        // and the relationships part "xl/_rels/workbook.xml.rels".
        const QString carpeta = cuaderno.left(cuaderno.lastIndexOf(QLatin1Char('/')) + 1);
        const QString nombre = cuaderno.mid(carpeta.size());
        const QList<Relacion> relaciones = Relaciones(carpeta + QStringLiteral("_rels/") + nombre + QStringLiteral(".rels"));
        LeerCuaderno(cuaderno, carpeta, relaciones);
        const QString compartidos = Destino(carpeta, relaciones, QStringLiteral("/sharedStrings"));
        if (!compartidos.isEmpty())
            LeerCompartidos(compartidos);
    }

    QStringList Hojas() const override { return nombres_; }
    qsizetype HojaActiva() const override { return activa_; }

    Hoja Leer(qsizetype indice) override
    {
        // LibroExcel passes only indexes taken from Hojas() or HojaActiva().
        const QString nombreHoja = nombres_.at(indice);
        ParteAbierta parte(&zip_);
        Abrir(partes_.at(indice), parte);
        QXmlStreamReader& xml = parte.xml;
        Hoja hoja;
        // Both start at -1. A row without a usable r attribute is the row after the previous one,
        // and each cell without a reference is the column after the previous cell.
        qint64 fila = -1;
        qint64 columna = -1;
        const auto lugar = [&] { return nombreHoja + QLatin1Char('!') + NombreCelda(qint32(fila), qint32(columna)); };
        const auto excedida = [&] {
            if (parte.acotada.exceso() == ParteAcotada::Exceso::Texto)
                DentroDeCelda(lugar(), LibroExcel::kLargoCelda + 1);
        };
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes atributos = xml.attributes();
            if (xml.name() == u"dimension") {
                Rango(nombreHoja, atributos.value(QLatin1String("ref")), hoja);
            } else if (xml.name() == u"row") {
                bool numero = false;
                const qint64 r = atributos.value(QLatin1String("r")).toLongLong(&numero);
                // For example, r="5" gives row 4; a following row without r gives row 5.
                fila = numero && r > 0 ? r - 1 : fila + 1;
                columna = -1;
                DentroDeHoja(nombreHoja, fila, 0);
            } else if (xml.name() == u"c") {
                ++columna;
                // A readable reference such as "C5" replaces the counted place; an unreadable one
                // leaves it.
                Celda(nombreHoja, atributos.value(QLatin1String("r")), fila, columna);
                DentroDeHoja(nombreHoja, fila, columna);
                const QString texto = Valor(xml, atributos.value(QLatin1String("t")), lugar());
                // Empty texts and cells met before any row (row -1) are not kept.
                if (!texto.isEmpty() && fila >= 0)
                    hoja.Poner(qint32(fila), qint32(columna), texto);
            }
        }
        // A run cut by the text bound is reported as an oversized cell at the last place read,
        // before Terminar would report it as damage.
        excedida();
        Terminar(parte);
        return hoja;
    }

private:
    struct Relacion {
        QString id;
        QString tipo;
        QString destino;
    };

    void Abrir(const QString& nombre, ParteAbierta& parte)
    {
        if (!zip_.setCurrentFile(nombre))
            Fallar(FalloLibro::Danado, nombre);
        if (!parte.archivo.open(QIODevice::ReadOnly))
            Fallar(FalloLibro::Danado, nombre);
        // What the package says of the part, before a byte of it is unpacked.
        if (parte.archivo.usize() > LibroExcel::kBytesParte)
            Fallar(FalloLibro::ParteGrande, nombre, LibroExcel::kBytesParte);
        // The reader reads through the bounds, never straight from the zip entry.
        parte.xml.setDevice(&parte.acotada);
    }

    void Terminar(ParteAbierta& parte)
    {
        // The name is taken while the entry is still open.
        const QString nombre = parte.archivo.getActualFileName();
        switch (parte.acotada.exceso()) {
        // Fallar does not return, so none of these cases falls through.
        case ParteAcotada::Exceso::Parte:
            Fallar(FalloLibro::ParteGrande, nombre, LibroExcel::kBytesParte);
        case ParteAcotada::Exceso::Texto:
            Fallar(FalloLibro::Danado, nombre + QStringLiteral(": > %1 bytes").arg(kBytesTexto));
        case ParteAcotada::Exceso::Ninguno:
            break;
        }
        // The reader's state is taken before closing, and a zip error reported on closing is also
        // damage.
        const bool fallo = parte.xml.hasError();
        const QString detalle = nombre + QLatin1Char(' ') + parte.xml.errorString();
        parte.archivo.close();
        if (fallo || parte.archivo.getZipError() != UNZ_OK)
            Fallar(FalloLibro::Danado, detalle);
    }

    QList<Relacion> Relaciones(const QString& nombre)
    {
        QList<Relacion> relaciones;
        // A missing relationships part is no error here: an empty list makes Destino find nothing.
        if (!zip_.setCurrentFile(nombre))
            return relaciones;
        ParteAbierta parte(&zip_);
        Abrir(nombre, parte);
        while (!parte.xml.atEnd()) {
            if (parte.xml.readNext() == QXmlStreamReader::StartElement && parte.xml.name() == u"Relationship") {
                const QXmlStreamAttributes atributos = parte.xml.attributes();
                relaciones.append({atributos.value(QLatin1String("Id")).toString(),
                                   atributos.value(QLatin1String("Type")).toString(),
                                   atributos.value(QLatin1String("Target")).toString()});
            }
        }
        Terminar(parte);
        return relaciones;
    }

    // A relationship's part: absolute targets from the package's root, the others
    // from the folder of the part that names them.
    static QString Parte(const QString& carpeta, const QString& destino)
    {
        // For example, the folder "xl/" and the target "worksheets/sheet1.xml" give
        // "xl/worksheets/sheet1.xml", and "/xl/x.xml" gives "xl/x.xml".
        return destino.startsWith(QLatin1Char('/')) ? destino.mid(1) : carpeta + destino;
    }

    static QString Destino(const QString& carpeta, const QList<Relacion>& relaciones, const QString& tipo)
    {
        // Matched on the end of the relationship type, so whatever precedes /officeDocument or
        // /sharedStrings is accepted; the first match wins.
        for (const Relacion& relacion : relaciones)
            if (relacion.tipo.endsWith(tipo))
                return Parte(carpeta, relacion.destino);
        return {};
    }

    void LeerCuaderno(const QString& nombre, const QString& carpeta, const QList<Relacion>& relaciones)
    {
        ParteAbierta parte(&zip_);
        Abrir(nombre, parte);
        QXmlStreamReader& xml = parte.xml;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes atributos = xml.attributes();
            if (xml.name() == u"workbookView") {
                // A missing activeTab reads as 0.
                activa_ = atributos.value(QLatin1String("activeTab")).toInt();
            } else if (xml.name() == u"sheet") {
                QString id;
                // The id is the attribute whose local name is id, whatever its prefix.
                for (const QXmlStreamAttribute& atributo : atributos)
                    if (atributo.name() == u"id")
                        id = atributo.value().toString();
                const auto relacion = std::find_if(relaciones.cbegin(), relaciones.cend(),
                                                   [&id](const Relacion& r) { return r.id == id; });
                nombres_.append(atributos.value(QLatin1String("name")).toString());
                // A sheet whose id names no relationship gets an empty part, which keeps nombres_
                // and partes_ the same length and index for index.
                partes_.append(relacion == relaciones.cend() ? QString() : Parte(carpeta, relacion->destino));
            }
        }
        Terminar(parte);
        if (nombres_.isEmpty())
            Fallar(FalloLibro::NoEsLibro);
        // An activeTab outside the sheets falls back to the first sheet.
        if (activa_ < 0 || activa_ >= nombres_.size())
            activa_ = 0;
    }

    void LeerCompartidos(const QString& nombre)
    {
        ParteAbierta parte(&zip_);
        Abrir(nombre, parte);
        QXmlStreamReader& xml = parte.xml;
        // The item being read, numbered from 1.
        const auto lugar = [&] { return nombre + QStringLiteral(" #") + QString::number(compartidos_.size() + 1); };
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
                compartidos_.append(Texto(xml, lugar()));
        }
        // A text run cut by the bound is reported as an oversized shared text at the item reached.
        if (parte.acotada.exceso() == ParteAcotada::Exceso::Texto)
            DentroDeCelda(lugar(), LibroExcel::kLargoCelda + 1);
        Terminar(parte);
    }

    // The text of a string item (<si> or <is>): its <t> and the <t> of its runs,
    // without the phonetic guides.
    QString Texto(QXmlStreamReader& xml, const QString& lugar) const
    {
        QString texto;
        // nivel counts the open elements from the string item itself, so the loop ends at its
        // closing tag. readElementText and skipCurrentElement consume whole elements and leave
        // nivel as it is.
        int nivel = 1;
        while (nivel > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                --nivel;
            } else if (xml.isStartElement()) {
                if (xml.name() == u"t") {
                    texto += xml.readElementText();
                    // Checked after each <t>, so a text split over many runs is still held to
                    // kLargoCelda.
                    DentroDeCelda(lugar, texto.size());
                } else if (xml.name() == u"rPh") {
                    xml.skipCurrentElement();
                } else {
                    ++nivel;
                }
            }
        }
        return texto;
    }

    QString Valor(QXmlStreamReader& xml, QStringView tipo, const QString& lugar)
    {
        QString valor;
        QString enLinea;
        // readNextStartElement walks the cell's children and returns false at the cell's end tag.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v") {
                valor = xml.readElementText();
                DentroDeCelda(lugar, valor.size());
            } else if (xml.name() == u"is") {
                enLinea = Texto(xml, lugar);
            } else {
                xml.skipCurrentElement();
            }
        }
        // For example, t="s" with v "3" gives the fourth shared text, t="b" with "1" gives TRUE,
        // and a number "1.50" gives "1.5". Any other type gives the raw value.
        if (tipo == u"inlineStr")
            return enLinea;
        if (tipo == u"s") {
            bool numero = false;
            const int indice = valor.trimmed().toInt(&numero);
            // An index that is not a number or lies outside the shared texts fails as
            // TextoCompartido, with the raw value as detail.
            if (!numero || indice < 0 || indice >= compartidos_.size())
                Fallar(FalloLibro::TextoCompartido, valor);
            return compartidos_.at(indice);
        }
        if (tipo == u"b")
            return valor.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (tipo.isEmpty() || tipo == u"n") {
            bool numero = false;
            const double cifra = valor.trimmed().toDouble(&numero);
            return numero ? TextoNumero(cifra) : valor;
        }
        return valor;
    }

    // A reference such as "B12" (column 1, row 11); the places stay as they are
    // where it says nothing. A cell past the last one a sheet has stops the reading.
    bool Celda(const QString& hoja, QStringView referencia, qint64& fila, qint64& columna) const
    {
        const auto fuera = [&] {
            Fallar(FalloLibro::FueraDeHoja, hoja + QLatin1Char('!') + referencia.left(24).toString());
        };
        const auto letra = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
        qint64 c = 0;
        qsizetype i = 0;
        // The letters give a bijective base-26 number: "AB" is 1*26+2 = 28, stored below as column
        // 27. The check inside the loop stops a long run of letters before c can overflow.
        for (; i < referencia.size() && letra(referencia.at(i)); ++i) {
            c = c * 26 + (referencia.at(i).toUpper().unicode() - u'A' + 1);
            if (c > LibroExcel::kColumnasHoja)
                fuera();
        }
        const QStringView cifras = referencia.mid(i);
        // No letters, no digits, or anything after the digits gives false and leaves the places as
        // they were.
        if (i == 0 || cifras.isEmpty() ||
            !std::all_of(cifras.begin(), cifras.end(), [](QChar cifra) { return cifra >= u'0' && cifra <= u'9'; }))
            return false;
        bool numero = false;
        const qint64 f = cifras.toLongLong(&numero);
        // Digits beyond qint64 also fail as past the sheet; a row of 0, as in "A0", gives false.
        if (!numero || f > LibroExcel::kFilasHoja)
            fuera();
        if (f < 1)
            return false;
        columna = c - 1;
        fila = f - 1;
        return true;
    }

    void Rango(const QString& nombreHoja, QStringView referencia, Hoja& hoja) const
    {
        // For example, "A1:C20" gives rows 0 to 19 and first column 0, and "A1" alone is a
        // one-cell range. An unreadable corner leaves the sheet without a declared range.
        const qsizetype dosPuntos = referencia.indexOf(u':');
        qint64 f1 = 0, c1 = 0;
        if (!Celda(nombreHoja, dosPuntos < 0 ? referencia : referencia.left(dosPuntos), f1, c1))
            return;
        qint64 f2 = f1, c2 = c1;
        if (dosPuntos >= 0 && !Celda(nombreHoja, referencia.mid(dosPuntos + 1), f2, c2))
            return;
        hoja.PonerRango(qint32(f1), qint32(c1), qint32(f2), qint32(c2));
    }

    QuaZip zip_;
    QStringList nombres_;
    QStringList partes_;
    qsizetype activa_ = 0;
    QStringList compartidos_;
};

// An .xls workbook through FreeXL.
class FormatoXls : public LibroExcel::Formato {
public:
    explicit FormatoXls(const QString& ruta) : Formato(ruta)
    {
        // Revisar runs first, so FreeXL gets only a file whose structure and declared cells have
        // been checked.
        Revisar(ruta);
        const int resultado = freexl_open(QFile::encodeName(ruta).constData(), &libro_.libro);
        // The file holds a workbook stream: what FreeXL cannot read of it is damaged.
        if (resultado != FREEXL_OK)
            Fallar(resultado == FREEXL_FILE_NOT_FOUND ? FalloLibro::NoSeAbre : FalloLibro::Danado,
                   Detalle(resultado));
        unsigned int hojas = 0;
        // Comprobar turns any FreeXL error into a failure.
        Comprobar(freexl_get_info(libro_, FREEXL_BIFF_SHEET_COUNT, &hojas));
        for (unsigned short i = 0; i < hojas; ++i) {
            const char* nombre = nullptr;
            Comprobar(freexl_get_worksheet_name(libro_, i, &nombre));
            nombres_.append(QString::fromUtf8(nombre));
        }
        // The workbook stream is there, so a workbook without sheets is a damaged one.
        if (nombres_.isEmpty())
            Fallar(FalloLibro::Danado, kBiff);
    }
    QStringList Hojas() const override { return nombres_; }
    // The first sheet stands for the active one.
    qsizetype HojaActiva() const override { return 0; }

    Hoja Leer(qsizetype indice) override
    {
        Comprobar(freexl_select_active_worksheet(libro_, static_cast<unsigned short>(indice)));
        unsigned int filas = 0;
        unsigned short columnas = 0;
        Comprobar(freexl_worksheet_dimensions(libro_, &filas, &columnas));
        const QString nombreHoja = nombres_.at(indice);
        // The declared size is checked before any cell is read; a sheet with no rows or columns
        // skips the check.
        if (filas > 0 && columnas > 0)
            DentroDeHoja(nombreHoja, qint64(filas) - 1, qint64(columnas) - 1);
        Hoja hoja;
        // Every cell of the declared rectangle is read, blanks too; Poner keeps only the leftmost
        // column's texts.
        for (unsigned int fila = 0; fila < filas; ++fila) {
            for (unsigned short columna = 0; columna < columnas; ++columna) {
                FreeXL_CellValue celda;
                Comprobar(freexl_get_cell_value(libro_, fila, columna, &celda));
                const QString texto = Texto(celda);
                if (texto.size() > LibroExcel::kLargoCelda)
                    DentroDeCelda(nombreHoja + QLatin1Char('!') + NombreCelda(qint32(fila), columna), texto.size());
                if (!texto.isEmpty())
                    hoja.Poner(qint32(fila), columna, texto);
            }
        }
        return hoja;
    }

private:
    static QString Detalle(int resultado) { return QStringLiteral("FreeXL %1").arg(resultado); }

    // The parts of the format a damage is found in, as the format names them:
    // the compound file that holds the streams and the workbook stream's records.
    static inline const QString kCfb = QStringLiteral("CFB");
    static inline const QString kBiff = QStringLiteral("BIFF");

    // What FreeXL would allocate is known before it is called: a file whose
    // structure cannot be followed is damaged, one without a workbook stream is
    // another kind of document, and one whose sheets declare too many cells is
    // refused. The file is within kBytesArchivo.
    void Revisar(const QString& ruta) const
    {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly))
            Fallar(FalloLibro::NoSeAbre, archivo.errorString());
        // At most kBytesArchivo bytes are read; LibroExcel's constructor has already refused
        // larger files.
        const QByteArray bytes = archivo.read(LibroExcel::kBytesArchivo);
        const CompuestoXls compuesto = LeerCompuestoXls(bytes);
        switch (compuesto.dano) {
        case DanoCompuesto::FueraDelArchivo:
            // The structure needs bytes past the file's end: the detail is the size it needs, and
            // the limit is the size read.
            Fallar(FalloLibro::Incompleto, QString::number(compuesto.bytesNecesarios), bytes.size());
        case DanoCompuesto::Estructura: Fallar(FalloLibro::Danado, kCfb);
        case DanoCompuesto::Registro: Fallar(FalloLibro::Danado, kBiff);
        case DanoCompuesto::Ninguno: break;
        }
        if (!compuesto.conLibro)
            Fallar(FalloLibro::NoEsLibro);
        if (compuesto.celdasDeclaradas > LibroExcel::kCeldasXls)
            Fallar(FalloLibro::MuchasCeldas, QString::number(compuesto.celdasDeclaradas), LibroExcel::kCeldasXls);
    }

    void Comprobar(int resultado) const
    {
        if (resultado == FREEXL_OK)
            return;
        // A bad index into the shared texts gets its own kind of failure; every other error is
        // damage, with FreeXL's code as detail.
        Fallar(resultado == FREEXL_BIFF_ILLEGAL_SST_INDEX ? FalloLibro::TextoCompartido : FalloLibro::Danado,
               Detalle(resultado));
    }

    static QString Texto(const FreeXL_CellValue& celda)
    {
        switch (celda.type) {
        // Integers print plainly and doubles through TextoNumero; texts, dates and times come as
        // FreeXL's own UTF-8 text.
        case FREEXL_CELL_INT: return QString::number(celda.value.int_value);
        case FREEXL_CELL_DOUBLE: return TextoNumero(celda.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: return QString::fromUtf8(celda.value.text_value);
        // Empty cells and other types give empty text, which is not kept.
        default: return {};
        }
    }

    // The library's handle, closed also after a failed opening (which may have
    // allocated) or a failure later in the constructor.
    struct Manija {
        const void* libro = nullptr;
        Manija() = default;
        Manija(const Manija&) = delete;
        Manija& operator=(const Manija&) = delete;
        ~Manija()
        {
            if (libro)
                freexl_close(libro);
        }
        // Lets the handle be passed straight to the freexl calls.
        operator const void*() const { return libro; }
    };

    Manija libro_;
    QStringList nombres_;
};

} // namespace

// The sheet read last, kept so that asking again reads nothing.
struct LibroExcel::Leida {
    qsizetype indice;
    Hoja hoja;
};

LibroExcel::LibroExcel(const QString& ruta) : ruta_(ruta)
{
    QFile archivo(ruta);
    // The file is opened only to check its size and first bytes; the Formato opens it again by its
    // path.
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorLibro(ruta, FalloLibro::NoSeAbre, archivo.errorString());
    if (archivo.size() > kBytesArchivo)
        throw ErrorLibro(ruta, FalloLibro::ArchivoGrande, QString::number(archivo.size()), kBytesArchivo);
    const QByteArray inicio = archivo.read(8);
    archivo.close();
    static const QByteArray kCompuesto = QByteArray::fromHex("D0CF11E0A1B11AE1");
    // The choice rests on the first eight bytes. "PK" goes to the package reader, and exactly
    // kCompuesto's bytes go to FreeXL. A shorter file whose bytes begin kCompuesto is reported as
    // cut, with 512 as the bytes needed and its length as the limit. Anything else, an empty file
    // included, is no workbook.
    if (inicio.startsWith("PK"))
        formato_ = std::make_unique<FormatoXlsx>(ruta);
    else if (inicio == kCompuesto)
        formato_ = std::make_unique<FormatoXls>(ruta);
    // The start of a compound file cut before its header's end (512 bytes).
    else if (!inicio.isEmpty() && kCompuesto.startsWith(inicio))
        throw ErrorLibro(ruta, FalloLibro::Incompleto, QStringLiteral("512"), inicio.size());
    else
        throw ErrorLibro(ruta, FalloLibro::NoEsLibro);
}

LibroExcel::~LibroExcel() = default;

QString LibroExcel::UltimaCelda()
{
    // The last cell a sheet has, named the way cells are named in the details.
    return NombreCelda(LibroExcel::kFilasHoja - 1, LibroExcel::kColumnasHoja - 1);
}

const LibroExcel::Leida& LibroExcel::Leer(qsizetype hoja)
{
    // Only one sheet is kept. The old one is freed before the new one is read, so two sheets are
    // never held at once; if the reading throws, nothing stays cached.
    if (!leida_ || leida_->indice != hoja) {
        leida_.reset();
        leida_ = std::make_unique<Leida>(Leida{hoja, formato_->Leer(hoja)});
    }
    return *leida_;
}

qint32 LibroExcel::FilasUsadasHojaActiva()
{
    return Leer(formato_->HojaActiva()).hoja.Filas();
}

QStringList LibroExcel::PrimeraColumna(const QString& hoja)
{
    const QStringList hojas = formato_->Hojas();
    // Names are matched without regard to case and the first match is read; no match throws
    // SinHoja with the name asked for.
    for (qsizetype i = 0; i < hojas.size(); ++i)
        if (hojas.at(i).compare(hoja, Qt::CaseInsensitive) == 0)
            return Leer(i).hoja.PrimeraColumna();
    throw ErrorLibro(ruta_, FalloLibro::SinHoja, hoja);
}

QStringList NombresDeColumna(const QStringList& celdas, bool primeraEsTitulo)
{
    QStringList nombres;
    // Blank cells are dropped, but kept names stay untrimmed; with primeraEsTitulo the first cell
    // is skipped whatever it holds. For example, ["Nombres", "Ana", " ", "Luis"] gives ["Ana",
    // "Luis"].
    for (qsizetype i = primeraEsTitulo ? 1 : 0; i < celdas.size(); ++i)
        if (!celdas.at(i).trimmed().isEmpty())
            nombres.append(celdas.at(i));
    return nombres;
}

} // namespace zeplar
