// The quantity table: the headers, units and names every piece that names a quantity takes.
#include "program/quantities.h"

#include <gtest/gtest.h>

#include <complex>
#include <string>

#include "host/pointer_readout.h"
#include "program/measured_points.h"

namespace ok {
namespace {

// Uses 3 - 4j because its magnitude is exactly 5, so the expected texts need no rounding.
TEST(Quantities, TheTablesHeadersAndTheReadoutsWordsComeFromTheRow) {
    struct Case {
        SweptQuantity quantity;
        const char* header;
        const char* readout;  // at 50 Hz, 3 - 4j, to 4 significant digits
    };
    // The pass bands' tables leave out the real and imaginary columns, while their readout still
    // shows both. The tables write Vpp where the screen writes Vss.
    for (const Case& c : {
             Case{SweptQuantity::Impedance,
                  "f in Hz,Re Z in Ohm,Im Z in Ohm,|Z| in Ohm,phase in degrees",
                  "f = 50.00 Hz, Re = 3.000 Ω, Im = -4.000 Ω, |Z| = 5.000 Ω, phi = "},
             Case{SweptQuantity::OutputVoltage,
                  "f in Hz,Re U2 in Vpp,Im U2 in Vpp,|U2| in Vpp,phase in degrees",
                  "f = 50.00 Hz, Re = 3.000 Vss, Im = -4.000 Vss, |U2| = 5.000 Vss, phi = "},
             Case{SweptQuantity::PassBand, "f in Hz,U2 in Vpp,phase in degrees",
                  "f = 50.00 Hz, Re = 3.000 Vss, Im = -4.000 Vss, |U2| = 5.000 Vss, phi = "},
             Case{SweptQuantity::Admittance,
                  "f in Hz,Re Y in S,Im Y in S,|Y| in S,phase in degrees",
                  "f = 50.00 Hz, Re = 3.000 S, Im = -4.000 S, |Y| = 5.000 S, phi = "},
             // A ratio has no unit on the screen, "1" in the tables.
             Case{SweptQuantity::VoltageRatio,
                  "f in Hz,Re U2/U1 in 1,Im U2/U1 in 1,|U2/U1| in 1,phase in degrees",
                  "f = 50.00 Hz, Re = 3.000, Im = -4.000, |U2/U1| = 5.000, phi = "},
             Case{SweptQuantity::RatioPassBand, "f in Hz,U2/U1 in 1,phase in degrees",
                  "f = 50.00 Hz, Re = 3.000, Im = -4.000, |U2/U1| = 5.000, phi = "},
         }) {
        EXPECT_EQ(QuantityOf(c.quantity).quantity, c.quantity);
        EXPECT_EQ(SweptTableHeader(c.quantity, kFrequency), c.header);
        // Only the beginning is compared: the angle after "phi = " is left open.
        EXPECT_TRUE(PointerLine(c.quantity, 50, {3, -4}).starts_with(c.readout))
            << PointerLine(c.quantity, 50, {3, -4});
    }
    EXPECT_EQ(ColumnHeader(kFrequency), "f in Hz");
    // Fails when a quantity is added to the table, a reminder to give it a Case above too.
    EXPECT_EQ(Quantities().size(), 6u);
}

// The measured reader reads back the capture table of each quantity it takes, under the names
// and units the row gives it; the pass band's points are U2's.
TEST(Quantities, TheMeasuredReaderTakesTheNamesOfTheRow) {
    // The capture table is read back first, then shorter tables with each name the row offers.
    for (SweptQuantity q :
         {SweptQuantity::Impedance, SweptQuantity::OutputVoltage, SweptQuantity::PassBand}) {
        const QuantityRow& row = QuantityOf(q);
        const SweptQuantity measured = row.measuredAs;
        // One row whose columns agree with each other: 3 and -4 give the magnitude 5 and the angle
        // -53.13 degrees.
        const std::string table = SweptTableHeader(measured, kFrequency) + "\n50,3,-4,5,-53.13\n";
        const MeasuredRead read = ReadMeasuredPoints(table);
        // The ASSERT leaves the test here, before the points of a failed read are looked at.
        ASSERT_TRUE(read.ok) << table << read.fault;
        EXPECT_EQ(read.points.quantity, measured);
        const QuantityRow& m = QuantityOf(measured);
        // Tries every real name with every imaginary name, so that no pairing is taken for another
        // quantity.
        for (std::string_view re : m.real.names) {
            // An empty entry is no name; it would give a header with a nameless column.
            if (re.empty()) continue;
            for (std::string_view im : m.imaginary.names) {
                if (im.empty()) continue;
                // Only the real column states its unit, so the imaginary one is read without any.
                // The frequency goes by its second name here and by its first in the magnitude
                // tables below.
                const std::string header = std::string(kFrequency.column.names[1]) + "," +
                                           std::string(re) + " in " + std::string(m.real.units[1]) +
                                           "," + std::string(im) + "\n";
                const MeasuredRead byName = ReadMeasuredPoints(header + "50,3,-4\n");
                ASSERT_TRUE(byName.ok) << header << byName.fault;
                EXPECT_EQ(byName.points.quantity, measured) << header;
                // at(0) throws if the read succeeded without a point, where [0] would read past
                // the end.
                EXPECT_EQ(byName.points.points.at(0).value, std::complex<double>(3, -4));
            }
        }
        // Here the magnitude's name alone has to tell the quantity, as the frequency and phase
        // columns are the same for all. The value, 5 at 90 degrees, is not checked.
        for (std::string_view magnitude : m.magnitude.names) {
            if (magnitude.empty()) continue;
            const std::string header = std::string(kFrequency.column.names[0]) + "," +
                                       std::string(magnitude) + "," +
                                       std::string(kPhaseColumn.names[1]) + " in " +
                                       std::string(kPhaseColumn.units[0]) + "\n";
            const MeasuredRead byName = ReadMeasuredPoints(header + "50,5,90\n");
            ASSERT_TRUE(byName.ok) << header << byName.fault;
            EXPECT_EQ(byName.points.quantity, measured) << header;
        }
    }
}

}  // namespace
}  // namespace ok
