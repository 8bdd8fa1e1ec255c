// node deflate-base64.js IN OUT: writes to OUT the base64 digits of IN (base64 digits)
// deflated (the zlib format, at the highest level), for the page to inflate with the
// browser's DecompressionStream("deflate"). Run at build time by CheckLoader.cmake.
const fs = require("fs");
const zlib = require("zlib");

const [input, output] = process.argv.slice(2);
const bytes = Buffer.from(fs.readFileSync(input, "latin1").trim(), "base64");
fs.writeFileSync(output, zlib.deflateSync(bytes, {level: 9, memLevel: 9}).toString("base64"));
