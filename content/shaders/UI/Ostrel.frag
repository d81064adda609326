// The fill of a turning hold, drawn on the hold's own strip: u runs across it and v along it. The bottom row of
// the front's texture is drawn out behind the front, and the front upside down rounds off the start.
uniform float _Process;  // how much of the strip is filled
uniform float _Length;   // the strip's length, in lengths of the front
uniform sampler2D _SecondTex;

void main() {
  float front = (uv.y - _Process) * _Length;
  float start = 1.0 - uv.y * _Length;
  float shown = 1.0 - smoothstep(0.97, 1.0, front);
  result = textureLod(_SecondTex, vec2(uv.x, clamp(max(front, start), 0.05, 1.0)), 0.0) * shown * color;
}
