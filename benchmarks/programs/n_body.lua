-- Twin of n_body.kivs: five bodies pulling on each other, moved in 20,000 small steps of
-- time; their energy before and after, to nine decimals, and the place of the last body.
local pas = 0.001
local corps = {
  { x = 0, y = 0, z = 0, vx = 0, vy = 0, vz = 0, masse = 40 },
  { x = 4.8, y = -1.1, z = -0.1, vx = 0, vy = 2.9, vz = 0.05, masse = 0.04 },
  { x = 8.3, y = 4.1, z = -0.4, vx = -1.0, vy = 1.8, vz = 0, masse = 0.012 },
  { x = -12.9, y = -15.1, z = -0.2, vx = 1.1, vy = -0.9, vz = 0, masse = 0.0017 },
  { x = 15.4, y = -25.9, z = 0.18, vx = 1.0, vy = 0.6, vz = -0.04, masse = 0.002 },
}
local n = #corps

local function avancer()
  for i = 1, n - 1 do
    local a = corps[i]
    for j = i + 1, n do
      local b = corps[j]
      local dx, dy, dz = a.x - b.x, a.y - b.y, a.z - b.z
      local d2 = dx * dx + dy * dy + dz * dz
      local f = pas / (d2 * d2 ^ 0.5)
      a.vx = a.vx - dx * b.masse * f
      a.vy = a.vy - dy * b.masse * f
      a.vz = a.vz - dz * b.masse * f
      b.vx = b.vx + dx * a.masse * f
      b.vy = b.vy + dy * a.masse * f
      b.vz = b.vz + dz * a.masse * f
    end
  end
  for _, c in ipairs(corps) do
    c.x = c.x + pas * c.vx
    c.y = c.y + pas * c.vy
    c.z = c.z + pas * c.vz
  end
end

local function energie()
  local e = 0
  for _, c in ipairs(corps) do
    e = e + 0.5 * c.masse * (c.vx * c.vx + c.vy * c.vy + c.vz * c.vz)
  end
  for i = 1, n - 1 do
    local a = corps[i]
    for j = i + 1, n do
      local b = corps[j]
      local dx, dy, dz = a.x - b.x, a.y - b.y, a.z - b.z
      e = e - a.masse * b.masse / (dx * dx + dy * dy + dz * dz) ^ 0.5
    end
  end
  return e
end

print("avant=" .. math.floor(energie() * 1000000000))
for _ = 1, 20000 do avancer() end
print("apres=" .. math.floor(energie() * 1000000000))
print("x=" .. math.floor(corps[5].x * 1000000))
print("y=" .. math.floor(corps[5].y * 1000000))
